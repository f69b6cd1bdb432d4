#ifndef FELBONTAS_TABLEAU_ILLESZTES_H_
#define FELBONTAS_TABLEAU_ILLESZTES_H_

#include <cstdint>
#include <vector>

#include "tableau/bovulo_tabla.h"

// One row of the natural join of a tableau's projections: its symbols in
// every column, and for each component the row whose part it took.
struct Illesztett_sor {
  std::vector<Kod> cellak;
  std::vector<uint32_t> forras;
};

// The natural join of `t`'s projections onto `osszetevok`, which together
// hold every column: the JD rule's rows. Joined one component at a time
// over hashed keys, so that the cost follows the rows it makes, in the
// order of the first component's rows, then the next one's. Rows that `t`
// holds already are among them. False, with the work so far in `munka`,
// when a partial join would pass `legtobb` rows.
bool Illeszt(const Bovulo_tabla& t,
             const std::vector<std::vector<uint32_t>>& osszetevok,
             uint64_t legtobb, std::vector<Illesztett_sor>& ki,
             uint64_t& munka);

#endif  // FELBONTAS_TABLEAU_ILLESZTES_H_
