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

void Kulcsok_lepesenkent(Halmaz s, const std::vector<Fd>& fd,
                         Kulcs_lepesei& ki) {
  ki = Kulcs_lepesei();
  Halmaz jobbon = 0, balon = 0;
  for (const Fd& f : fd) {
    jobbon |= Bit(f.jobb);
    balon |= f.bal;
  }
  ki.mindben = s & ~jobbon;
  ki.egyikben_sem = s & jobbon & ~balon;
  const Halmaz kozep = s & ~ki.mindben & ~ki.egyikben_sem;
  const std::vector<uint32_t> oszlopok = Oszlopai(kozep);
  const uint32_t n = static_cast<uint32_t>(oszlopok.size());
  if (n > Kulcs_lepesei::kLegtobbKozepso) {
    ki.megszamolva = false;
    return;
  }
  const bool listaz = static_cast<uint32_t>(__builtin_popcountll(s)) <=
                      Kulcs_lepesei::kLegtobbListazott;
  Lezaras lezart(fd);
  std::vector<Halmaz> kulcsok;
  // Each closure reads every FD at most once: the tries are bounded so that
  // all of them read about 5 x 10^4, a fraction of a millisecond.
  const uint64_t keret = 50000 / std::max<size_t>(fd.size(), 1) + 1;
  // Subsets of the middle columns by size, each size in lectic order.
  for (uint32_t meret = 0; meret <= n; ++meret) {
    std::vector<uint32_t> v(meret);
    for (uint32_t i = 0; i < meret; ++i) v[i] = i;
    for (;;) {
      Halmaz x = ki.mindben;
      for (uint32_t i : v) x |= Bit(oszlopok[i]);
      const bool szuper = std::any_of(kulcsok.begin(), kulcsok.end(),
                                      [&](Halmaz k) { return Resze(k, x); });
      if (!szuper) {
        if (++ki.probak_szama > keret) {
          ki.megszamolva = false;
          ki.probak.clear();
          return;
        }
        const Halmaz l = lezart(x) & s;
        const bool kulcs = Resze(s, l);
        if (kulcs) kulcsok.push_back(x);
        if (listaz) {
          ki.probak.push_back({x, l,
                               kulcs ? Kulcs_probalkozas::kKulcs
                                     : Kulcs_probalkozas::kEgyik_sem});
        }
      }
      // The next combination of `meret` out of n.
      int i = static_cast<int>(meret) - 1;
      while (i >= 0 && v[i] == n - meret + static_cast<uint32_t>(i)) --i;
      if (i < 0) break;
      ++v[i];
      for (uint32_t j = i + 1; j < meret; ++j) v[j] = v[j - 1] + 1;
    }
  }
}
