#ifndef FELBONTAS_TESTS_TABLEAU_REFERENCIA_H_
#define FELBONTAS_TESTS_TABLEAU_REFERENCIA_H_

#include "input/elemzo.h"

// The textbook chase, written as plainly as possible to check the real one:
// a tableau of symbol texts, every pair of rows compared, until nothing
// changes; a multivalued dependency adds the row each pair makes, when it is
// new. True when some row ends with only a-symbols.
bool Referencia_vesztesegmentes(const Bemenet& be);

#endif  // FELBONTAS_TESTS_TABLEAU_REFERENCIA_H_
