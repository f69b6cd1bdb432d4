#ifndef FELBONTAS_TABLEAU_FUGGES_H_
#define FELBONTAS_TABLEAU_FUGGES_H_

#include <cstdint>
#include <vector>

#include "input/funkc_fugg.h"
#include "input/nevlista.h"

// A dependency over column positions, each side without repeats. A join
// dependency has its components in `osszetevok`, each in column order, and
// empty sides.
struct Fugges {
  std::vector<uint32_t> bal;
  std::vector<uint32_t> jobb;
  bool tobbertekes = false;  // X->>Y rather than X->Y
  std::vector<std::vector<uint32_t>> osszetevok;
  bool Illesztesi() const { return !osszetevok.empty(); }
};

std::vector<Fugges> Oszlopokra(const Nevlista& attributumok,
                               const Funkc_Fugg& fuggesek);

// Dependencies with the same left-hand side, as a set of columns, made one:
// the first one's left side and the union of their right sides, in order of
// first appearance, in order of each side's first dependency. `forras[i][j]`
// is the dependency that first yields column `osszevont[i].jobb[j]`.
void Osszevon(const std::vector<Fugges>& fuggesek,
              std::vector<Fugges>& osszevont,
              std::vector<std::vector<uint32_t>>& forras);

#endif  // FELBONTAS_TABLEAU_FUGGES_H_
