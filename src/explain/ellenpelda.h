#ifndef FELBONTAS_EXPLAIN_ELLENPELDA_H_
#define FELBONTAS_EXPLAIN_ELLENPELDA_H_

#include <string>
#include <vector>

#include "tableau/fugges.h"
#include "tableau/tabla.h"

// Checks that the tableau, read as a relation r, is a counterexample to a
// lossless join: every dependency, functional or multivalued, holds in r,
// and no row of r is all a-symbols. (Each component's projection of its own row
// is all a-symbols, so the join of the projections holds the all-a tuple.) On
// failure `hiba` names the dependency or the row at fault.
bool Ellenpelda_e(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                  std::string& hiba);

// The self-check's failure, with the reason that a check gave.
std::string Nem_ellenpelda(const std::string& ok);

// Whether every dependency holds in the tableau read as a relation; on
// failure `hiba` names the dependency (numbered from 1) and its rows.
bool Teljesulnek(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                 std::string& hiba);

#endif  // FELBONTAS_EXPLAIN_ELLENPELDA_H_
