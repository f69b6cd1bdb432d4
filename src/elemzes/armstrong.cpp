#include "elemzes/armstrong.h"

bool Armstrong_bizonyitas(const std::vector<Fugges>& fuggesek, Halmaz x,
                          Halmaz y, std::vector<Armstrong_sor>& ki) {
  ki.clear();
  // The closure's steps: FD d added `uj`, in the order they were taken.
  struct Lepes {
    size_t d;
    Halmaz uj;
  };
  std::vector<Lepes> lepesek;
  Halmaz c = x;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (size_t d = 0; d < fuggesek.size(); ++d) {
      const Halmaz l = Halmazza(fuggesek[d].bal);
      const Halmaz r = Halmazza(fuggesek[d].jobb);
      if (!Resze(l, c) || Resze(r, c)) continue;
      lepesek.push_back({d, r & ~c});
      c |= r;
      valtozott = true;
    }
  }
  if (!Resze(y, c)) return false;
  // A given FD with X on its left and Y on its right is its own proof.
  for (const Fugges& f : fuggesek) {
    if (f.tobbertekes || Halmazza(f.bal) != x || !Resze(y, Halmazza(f.jobb)) ||
        Resze(y, x)) {
      continue;
    }
    ki.push_back({x, Halmazza(f.jobb), Armstrong_sor::kAdott, {}, 0});
    if (Halmazza(f.jobb) != y) {
      ki.push_back({x, y, Armstrong_sor::kFelbontas, {1}, 0});
    }
    return true;
  }
  // Only the steps that the goal needs, found backwards.
  std::vector<char> kell(lepesek.size(), 0);
  Halmaz kellene = y & ~x;
  for (size_t i = lepesek.size(); i-- > 0;) {
    if ((lepesek[i].uj & kellene) == 0) continue;
    kell[i] = 1;
    kellene = (kellene & ~lepesek[i].uj) |
              (Halmazza(fuggesek[lepesek[i].d].bal) & ~x);
  }
  // X->Y with Y within X is reflexivity itself.
  if (Resze(y, x)) {
    ki = {{x, y, Armstrong_sor::kReflexivitas, {}, 0}};
    return true;
  }
  uint32_t eddig = 0;  // the line of X->C, once C is more than X
  Halmaz ck = x;
  for (size_t i = 0; i < lepesek.size(); ++i) {
    if (!kell[i]) continue;
    const Fugges& f = fuggesek[lepesek[i].d];
    const Halmaz l = Halmazza(f.bal), r = Halmazza(f.jobb);
    ki.push_back({l, r, Armstrong_sor::kAdott, {}, 0});
    const uint32_t adott = static_cast<uint32_t>(ki.size());
    ki.push_back({ck, ck | r, Armstrong_sor::kBovites, {adott}, ck});
    const uint32_t bovitett = static_cast<uint32_t>(ki.size());
    // The first step augments by X itself, and so gives X->C at once.
    if (eddig != 0) {
      ki.push_back(
          {x, ck | r, Armstrong_sor::kTranzitivitas, {eddig, bovitett}, 0});
    }
    eddig = static_cast<uint32_t>(ki.size());
    ck |= r;
  }
  if (ck != y) ki.push_back({x, y, Armstrong_sor::kFelbontas, {eddig}, 0});
  return true;
}
