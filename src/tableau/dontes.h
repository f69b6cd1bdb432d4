#ifndef FELBONTAS_TABLEAU_DONTES_H_
#define FELBONTAS_TABLEAU_DONTES_H_

#include <string>

#include "input/elemzo.h"

// The verdict on an input's decomposition.
enum class Dontes { kVesztesegmentes, kNemVesztesegmentes, kTul_nagy };

// Chases the input's tableau: with the FD chase when every dependency is
// functional, else with the chase that adds rows, which may refuse to grow
// the tableau past kLegtobbCella cells.
Dontes Dont(const Bemenet& be);

// The refusal of kTul_nagy, naming the file (when there is a name).
std::string Tul_nagy_hiba(const std::string& fajlnev);

#endif  // FELBONTAS_TABLEAU_DONTES_H_
