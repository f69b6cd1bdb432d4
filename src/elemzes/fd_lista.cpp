/*
 * Closes column sets under FDs and builds minimal covers from closures. Fedes visits candidate
 * sets in order, records an implication for each one its operator enlarges, then splits these into
 * single-column FDs. Minimalis_fedes reduces that list in place, using Lezaras to test what can
 * go.
 */
#include "elemzes/fd_lista.h"

#include <algorithm>

Halmaz Lezaras(Halmaz x, const std::vector<Fd>& fd, size_t kihagy) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (size_t i = 0; i < fd.size(); ++i) {
      if (i == kihagy || (x & Bit(fd[i].jobb)) || !Resze(fd[i].bal, x)) {
        continue;
      }
      x |= Bit(fd[i].jobb);
      valtozott = true;
    }
  }
  return x;
}

void Minimalis_fedes(std::vector<Fd>& fd) {
  fd.erase(std::remove_if(fd.begin(), fd.end(),
                          [](const Fd& f) { return (f.bal >> f.jobb) & 1; }),
           fd.end());
  // Left sides first, each column tried in turn; then the redundant FDs.
  for (Fd& f : fd) {
    for (uint32_t p : Oszlopai(f.bal)) {
      const Halmaz kisebb = f.bal & ~Bit(p);
      // f itself takes part in the closure, so a smaller left side is accepted only when the
      // current FDs already imply it, and the closures stay the same.
      if (Lezaras(kisebb, fd) & Bit(f.jobb)) f.bal = kisebb;
    }
  }
  std::sort(fd.begin(), fd.end(), [](const Fd& a, const Fd& b) {
    return a.bal != b.bal ? Elobb(a.bal, b.bal) : a.jobb < b.jobb;
  });
  fd.erase(std::unique(fd.begin(), fd.end()), fd.end());
  // Going backwards, an erase shifts only FDs already tested.
  for (size_t i = fd.size(); i-- > 0;) {
    if (Lezaras(fd[i].bal, fd, i) & Bit(fd[i].jobb)) fd.erase(fd.begin() + i);
  }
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
    // Each set arrives closed under l, so one that c still enlarges needs an implication of its
    // own.
    if (ca != a) l.emplace_back(a, ca);
    if (a == alap) break;
    // The next set closed under l in lectic order.
    Halmaz kov = alap;
    // With columns 0, 1, 2 and l empty, {2} is followed by {1}: column 1 enters, 2 drops out, and
    // nothing below 1 changes.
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
