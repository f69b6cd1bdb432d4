#include "elemzes/fd_lista.h"

#include <algorithm>

void Minimalis_fedes(std::vector<Fd>& fd) {
  fd.erase(std::remove_if(fd.begin(), fd.end(),
                          [](const Fd& f) { return (f.bal >> f.jobb) & 1; }),
           fd.end());
  // Left sides first, each column tried in turn, under the FDs as they then
  // stand; then the redundant FDs, each under the ones still kept.
  {
    Lezaras lezart(fd);
    for (uint32_t i = 0; i < fd.size(); ++i) {
      Fd& f = fd[i];
      for (uint32_t p : Oszlopai(f.bal)) {
        const Halmaz kisebb = f.bal & ~Bit(p);
        if (lezart.Resze_lezartjanak(Bit(f.jobb), kisebb)) {
          f.bal = kisebb;
          lezart.Baljat_vesztette(i, p);
        }
      }
    }
  }
  std::sort(fd.begin(), fd.end(), [](const Fd& a, const Fd& b) {
    return a.bal != b.bal ? Elobb(a.bal, b.bal) : a.jobb < b.jobb;
  });
  fd.erase(std::unique(fd.begin(), fd.end()), fd.end());
  Lezaras lezart(fd);
  std::vector<char> marad(fd.size(), 1);
  for (uint32_t i = fd.size(); i-- > 0;) {
    lezart.Kihagy(i);
    if (lezart.Resze_lezartjanak(Bit(fd[i].jobb), fd[i].bal)) {
      marad[i] = 0;
    } else {
      lezart.Kihagy(i, false);
    }
  }
  size_t n = 0;
  for (size_t i = 0; i < fd.size(); ++i) {
    if (marad[i]) fd[n++] = fd[i];
  }
  fd.resize(n);
}

namespace {

// X with every conclusion of an implication whose premise is a proper
// subset of it, until none adds a column.
Halmaz Belso_lezaras(Halmaz x,
                     const std::vector<std::pair<Halmaz, Halmaz>>& l) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [p, q] : l) {
      if (p != x && Resze(p, x) && !Resze(q, x)) x |= q, valtozott = true;
    }
  }
  return x;
}

}  // namespace

void Fedes(Halmaz alap, const std::function<Halmaz(Halmaz)>& c,
           std::vector<Fd>& ki) {
  const std::vector<uint32_t> oszlopok = Oszlopai(alap);
  std::vector<std::pair<Halmaz, Halmaz>> l;
  Halmaz a = Belso_lezaras(0, l);
  for (;;) {
    const Halmaz ca = c(a);
    if (ca != a) l.emplace_back(a, ca);
    if (a == alap) break;
    // The next set closed under l in lectic order.
    Halmaz kov = alap;
    for (size_t i = oszlopok.size(); i-- > 0;) {
      const Halmaz bit = Bit(oszlopok[i]);
      if (a & bit) continue;
      Halmaz kisebbek = 0;
      for (size_t j = 0; j < i; ++j) kisebbek |= Bit(oszlopok[j]);
      const Halmaz b = Belso_lezaras((a & kisebbek) | bit, l);
      if ((b & kisebbek) == (a & kisebbek)) {
        kov = b;
        break;
      }
    }
    a = kov;
  }
  ki.clear();
  for (const auto& [p, q] : l) {
    for (uint32_t y : Oszlopai(q & ~p)) ki.push_back({p, y});
  }
  Minimalis_fedes(ki);
}
