#ifndef FELBONTAS_TESTS_ELEMZES_NAIV_H_
#define FELBONTAS_TESTS_ELEMZES_NAIV_H_

#include <algorithm>
#include <string>
#include <vector>

#include "elemzes/elemzes.h"
#include "input/elemzo.h"
#include "tableau/referencia.h"

// The naive reference: closures by the naive chase of two rows, one
// subset at a time; keys, covers and forms straight from the definitions.
struct Naiv {
  const Bemenet& be;
  uint32_t n;
  std::vector<Halmaz> lezart;  // of every subset

  explicit Naiv(const Bemenet& b) : be(b), n(b.Attributumok.size()) {
    lezart.resize(size_t{1} << n);
    for (Halmaz x = 0; x < lezart.size(); ++x) {
      std::vector<size_t> xs;
      for (uint32_t p : Oszlopai(x)) xs.push_back(p);
      for (uint32_t a = 0; a < n; ++a) {
        if ((x >> a) & 1 || Referencia_kovetkezik(be, xs, {a}, false)) {
          lezart[x] |= Bit(a);
        }
      }
    }
  }
  Halmaz Minden() const { return Bit(n) - 1; }
  std::vector<Halmaz> Kulcsok(Halmaz r) const {
    std::vector<Halmaz> ki;
    for (Halmaz x = 0; x <= r; ++x) {
      if (!Resze(x, r) || !Resze(r, lezart[x])) continue;
      bool minimalis = true;
      for (uint32_t p : Oszlopai(x)) {
        minimalis = minimalis && !Resze(r, lezart[x & ~Bit(p)]);
      }
      if (minimalis) ki.push_back(x);
    }
    std::sort(ki.begin(), ki.end(), Elobb);
    return ki;
  }
  // X->>Y holds in the projection onto r: the chase of two rows, a-symbols
  // on X and Y and on X and r - X - Y, reaches a row of a-symbols on r.
  bool Mvd_r(Halmaz x, Halmaz y, Halmaz r) const {
    Referencia_tabla t(2, std::vector<std::string>(n));
    for (uint32_t p = 0; p < n; ++p) {
      const bool elso = (Bit(p) & (x | y)) && (Bit(p) & r);
      const bool masik = (Bit(p) & (x | (r & ~y))) && (Bit(p) & r);
      t[0][p] = elso ? "a" + std::to_string(p) : "b1_" + std::to_string(p);
      t[1][p] = masik ? "a" + std::to_string(p) : "b2_" + std::to_string(p);
    }
    Referencia_lancol(be, t, false);
    for (const auto& sor : t) {
      bool jo = true;
      for (uint32_t p : Oszlopai(r)) jo = jo && sor[p][0] == 'a';
      if (jo) return true;
    }
    return false;
  }
  Normalforma Forma(Halmaz r, bool mvd) const {
    const std::vector<Halmaz> kulcsok = Kulcsok(r);
    Halmaz elsodleges = 0;
    for (Halmaz k : kulcsok) elsodleges |= k;
    auto szuper = [&](Halmaz x) { return Resze(r, lezart[x]); };
    for (Halmaz k : kulcsok) {
      for (Halmaz s = 0; s < k; ++s) {
        if (Resze(s, k) && s != k && (lezart[s] & r & ~s & ~elsodleges)) {
          return Normalforma::k1NF;
        }
      }
    }
    bool bcnf = true;
    for (Halmaz x = 0; x <= r; ++x) {
      if (!Resze(x, r)) continue;
      const Halmaz ad = lezart[x] & r & ~x;
      if (ad == 0 || szuper(x)) continue;
      if (ad & ~elsodleges) return Normalforma::k2NF;
      bcnf = false;
    }
    if (!bcnf) return Normalforma::k3NF;
    if (!mvd) return Normalforma::kBCNF;
    for (Halmaz x = 0; x <= r; ++x) {
      if (!Resze(x, r) || szuper(x)) continue;
      for (Halmaz y = 0; y <= r; ++y) {
        if (!Resze(y, r) || Resze(y, x) || (x | y) == r) continue;
        if (Mvd_r(x, y, r)) return Normalforma::kBCNF;
      }
    }
    return Normalforma::k4NF;
  }
};

#endif  // FELBONTAS_TESTS_ELEMZES_NAIV_H_
