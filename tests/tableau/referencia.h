#ifndef FELBONTAS_TESTS_TABLEAU_REFERENCIA_H_
#define FELBONTAS_TESTS_TABLEAU_REFERENCIA_H_

#include <string>
#include <vector>

#include "input/elemzo.h"

// The textbook chase, written as plainly as possible to check the real one:
// a tableau of symbol texts, every pair of rows compared, until nothing
// changes; a multivalued dependency adds the row each pair makes, when it is
// new; a join dependency adds every row that one row for each of its
// components makes, agreeing where they share columns. With `csak_a_ig` it
// stops at the first row of a-symbols only.
using Referencia_tabla = std::vector<std::vector<std::string>>;
void Referencia_lancol(const Bemenet& be, Referencia_tabla& t, bool csak_a_ig);

// The chase of the decomposition's tableau: true when some row ends with
// only a-symbols.
bool Referencia_vesztesegmentes(const Bemenet& be);

// Whether X->Y (or X->>Y, with `tobbertekes`) follows, over column
// numbers, by the chase of two rows: row 1 all a-symbols, row 2 a-symbols
// on X (and, for X->>Y, outside X and Y).
bool Referencia_kovetkezik(const Bemenet& be, const std::vector<size_t>& x,
                           const std::vector<size_t>& y, bool tobbertekes);

#endif  // FELBONTAS_TESTS_TABLEAU_REFERENCIA_H_
