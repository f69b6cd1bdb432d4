#ifndef FELBONTAS_TABLEAU_TOBBERTEKES_H_
#define FELBONTAS_TABLEAU_TOBBERTEKES_H_

#include <cstdint>
#include <vector>

#include "tableau/bovulo_tabla.h"
#include "tableau/fugges.h"
#include "tableau/lancolas.h"

// How a chase that may add rows ended.
enum class Lancolas_vege {
  kCel,          // the goal is reached: a row holds only a-symbols, or the
                 // two rows agree
  kFixpont,      // no rule adds a row or changes a symbol, and no row is all a
  kTul_nagy,     // the tableau would grow past the limit of cells
  kTul_sok_sor,  // or past kLancSor rows
  kTul_sok_munka,  // the chase would take more than kLancMunka steps
};

// Besides cells, the chase bounds its rows and its work (about one unit
// for each row looked at and each cell written), so that no input far
// below the limit of cells takes minutes.
constexpr uint32_t kLancSor = uint32_t{1} << 22;
constexpr uint64_t kLancMunka = uint64_t{1} << 31;

// Chases `tabla` with functional, multivalued and join dependencies. An FD
// makes the right-hand symbols of rows agreeing on its left side one, in the
// whole column: the a-symbol if one of them is, else the one of the earlier
// row. An MVD X->>Y adds, for two rows t1, t2 agreeing on X, the row that
// equals t1 on X and Y and t2 elsewhere, and a JD each row of the join of
// the tableau's projections onto its components, unless the tableau holds
// it already. Rows are never removed. It stops as soon as a row holds only
// a-symbols, or at the fixpoint; it refuses to grow the tableau past `korlat`
// cells. The observer sees every step, in order.
//
// With `egyezes`, the goal is instead that the first two rows agree on those
// columns, as the test of an implied FD asks: the chase stops when they do.
Lancolas_vege Tobbertekes_lancol(
    const std::vector<Fugges>& fuggesek, Bovulo_tabla& tabla,
    Lancolas_Figyelo* figyelo, uint64_t korlat,
    const std::vector<uint32_t>* egyezes = nullptr);

#endif  // FELBONTAS_TABLEAU_TOBBERTEKES_H_
