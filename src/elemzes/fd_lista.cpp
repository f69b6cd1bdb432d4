#include "elemzes/fd_lista.h"

#include <algorithm>
#include <map>
#include <set>

void Minimalis_fedes(std::vector<Fd>& fd, Fedes_lepesei* lepesek) {
  // A trivial FD, and one repeated, follows from the others; with steps,
  // its closure under them says so.
  if (lepesek != nullptr) {
    // Dropping them changes no closure: each is found once for its left
    // side.
    Lezaras l(fd);
    std::map<Halmaz, Halmaz> lezartak;
    std::vector<char> marad(fd.size(), 1);
    std::set<std::pair<Halmaz, uint32_t>> latott;
    for (uint32_t i = 0; i < fd.size(); ++i) {
      const Fd& f = fd[i];
      const bool ismetelt = !latott.emplace(f.bal, f.jobb).second;
      if (((f.bal >> f.jobb) & 1) == 0 && !ismetelt) continue;
      marad[i] = 0;
      if (lepesek->Fer()) {
        const auto [hol, uj] = lezartak.emplace(f.bal, 0);
        if (uj) hol->second = l(f.bal);
        lepesek->Hozzaad({Fedes_lepes::kFolosleges_fd, f.bal, Bit(f.jobb), 0,
                          hol->second, ismetelt});
      } else {
        lepesek->teljes = false;
      }
    }
    size_t n = 0;
    for (size_t i = 0; i < fd.size(); ++i) {
      if (marad[i]) fd[n++] = fd[i];
    }
    fd.resize(n);
  }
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
          if (lepesek != nullptr && lepesek->Fer()) {
            lepesek->Hozzaad({Fedes_lepes::kFolosleges_oszlop, f.bal,
                              Bit(f.jobb), p, lezart(kisebb)});
          } else if (lepesek != nullptr) {
            lepesek->teljes = false;
          }
          f.bal = kisebb;
          lezart.Baljat_vesztette(i, p);
        }
      }
    }
  }
  std::sort(fd.begin(), fd.end(), [](const Fd& a, const Fd& b) {
    return a.bal != b.bal ? Elobb(a.bal, b.bal) : a.jobb < b.jobb;
  });
  // Two FDs that their dropped columns made one: the second is redundant.
  const std::vector<Fd> ismetlodok = [&] {
    std::vector<Fd> ki;
    for (size_t i = 1; lepesek != nullptr && i < fd.size(); ++i) {
      if (fd[i] == fd[i - 1]) ki.push_back(fd[i]);
    }
    return ki;
  }();
  fd.erase(std::unique(fd.begin(), fd.end()), fd.end());
  Lezaras lezart(fd);
  for (const Fd& f : ismetlodok) {
    if (lepesek->Fer()) {
      lepesek->Hozzaad({Fedes_lepes::kFolosleges_fd, f.bal, Bit(f.jobb), 0,
                        lezart(f.bal), true});
    } else {
      lepesek->teljes = false;
    }
  }
  std::vector<char> marad(fd.size(), 1);
  for (uint32_t i = fd.size(); i-- > 0;) {
    lezart.Kihagy(i);
    if (lezart.Resze_lezartjanak(Bit(fd[i].jobb), fd[i].bal)) {
      marad[i] = 0;
      if (lepesek != nullptr && lepesek->Fer()) {
        lepesek->Hozzaad({Fedes_lepes::kFolosleges_fd, fd[i].bal,
                          Bit(fd[i].jobb), 0, lezart(fd[i].bal)});
      } else if (lepesek != nullptr) {
        lepesek->teljes = false;
      }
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
           std::vector<Fd>& ki, std::vector<Fd>* kezdet,
           Fedes_lepesei* lepesek) {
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
  if (kezdet != nullptr) *kezdet = ki;
  Minimalis_fedes(ki, lepesek);
}
