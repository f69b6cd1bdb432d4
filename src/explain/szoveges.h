#ifndef FELBONTAS_EXPLAIN_SZOVEGES_H_
#define FELBONTAS_EXPLAIN_SZOVEGES_H_

#include <string>

#include "explain/magyarazat.h"

// The report of felbontas-magyaraz, in UTF-8: the attributes and components,
// the initial tableau, the chase steps, the final tableau, the verdict with
// its reason, and dependency preservation. Its size follows the input's,
// since steps and grids are left out of large tableaux.
void Szovegesen(const Magyarazat& m, std::string& ki);

// One step as a sentence: 'B->C: rows 1, 2 agree on B; C: b1_3 -> a__3'.
std::string Lepes_mondat(const Magyarazat& m, const Lepes& l);

#endif  // FELBONTAS_EXPLAIN_SZOVEGES_H_
