#ifndef FELBONTAS_TABLEAU_DONTES_H_
#define FELBONTAS_TABLEAU_DONTES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "input/elemzo.h"
#include "tableau/tobbertekes.h"

// The verdict on an input's decomposition, or the limit that stopped it.
enum class Dontes {
  kVesztesegmentes,
  kNemVesztesegmentes,
  kTul_nagy,
  kTul_sok_sor,
  kTul_sok_munka,
  kTul_nagy_tabla  // its tableau is past kLegtobbCella from the start
};

// Decides the input's decomposition: with the FD chase when every
// dependency is functional; else by implication where that decides it (see
// Elmeletbol_dont), and with the chase that adds rows for the rest, which
// may stop at a limit.
Dontes Dont(const Bemenet& be);

// Each component's columns.
std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be);

// The verdict, or the limit, at which a chase that adds rows ended.
Dontes Lancolas_dontese(Lancolas_vege v);

// The refusal of a limit, naming the file (when there is a name).
// (kTul_nagy_tabla is said by Tabla_meret_hiba.)
std::string Korlat_hiba(Dontes d, const std::string& fajlnev);

#endif  // FELBONTAS_TABLEAU_DONTES_H_
