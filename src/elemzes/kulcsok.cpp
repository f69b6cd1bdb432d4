#include "elemzes/kulcsok.h"

#include <algorithm>

Halmaz Szukit(Halmaz t, Halmaz s, Lezaras& lezart) {
  for (uint32_t p : Oszlopai(t)) {
    if (lezart.Resze_lezartjanak(s, t & ~Bit(p))) t &= ~Bit(p);
  }
  return t;
}

bool Kulcsok(Halmaz s, const std::vector<Fd>& fd, size_t korlat,
             std::vector<Halmaz>& kulcsok) {
  Lezaras lezart(fd);
  kulcsok.assign(1, Szukit(s, s, lezart));
  bool teljes = true;
  // Each key with each FD X->A gives the superkey X u (K - A).
  for (size_t i = 0; i < kulcsok.size() && teljes; ++i) {
    for (const Fd& f : fd) {
      if (!Resze(f.bal, s) || !(s & Bit(f.jobb))) continue;
      const Halmaz t = f.bal | (kulcsok[i] & ~Bit(f.jobb));
      if (std::any_of(kulcsok.begin(), kulcsok.end(),
                      [t](Halmaz k) { return Resze(k, t); })) {
        continue;
      }
      if (kulcsok.size() == korlat) {
        teljes = false;
        break;
      }
      kulcsok.push_back(Szukit(t, s, lezart));
    }
  }
  std::sort(kulcsok.begin(), kulcsok.end(), Elobb);
  return teljes;
}
