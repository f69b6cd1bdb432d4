#ifndef FELBONTAS_TABLEAU_DONTES_H_
#define FELBONTAS_TABLEAU_DONTES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "input/elemzo.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/tabla.h"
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

// Follows the chases of a decision: where each starts, its steps, and
// where one is dropped because it outgrew the tableau whose steps are kept
// (the question is then decided another way).
class Dontes_figyelo : public Lancolas_Figyelo {
 public:
  virtual void Indul(const Tabla& kezdo) = 0;
  virtual void Elvet() = 0;
};

// How the lossless question is to be decided, beyond the input.
struct Dontes_modja {
  // The splits that made the decomposition, where it was made so.
  const std::vector<Vagas>* vagasok = nullptr;
  // A chase whose steps are kept is tried first on a tableau of at most
  // `lepeses_sor` rows and `lepeses_cella` cells; 0: none is tried.
  uint32_t lepeses_sor = 0;
  uint64_t lepeses_cella = 0;
  Dontes_figyelo* figyelo = nullptr;
  // The initial tableau, or one without cells, to be built when a chase
  // needs it; it ends as the final one where a chase decided. Null: built
  // and dropped inside.
  Tabla* tabla = nullptr;
};

// The lossless question decided, and how.
struct Veszteseg_dontes {
  Dontes dontes = Dontes::kNemVesztesegmentes;
  bool elmeletbol = false;  // by implication, as `elmelet` says
  Elmeleti_dontes elmelet;
};

// The one decision of the lossless question. With FDs alone, the FD chase.
// With MVDs or JDs: the chase whose steps are kept, where `mod` asks for it
// and the tableau is small enough, when it ends within its bound; then
// implication where no JD takes part (by the splits first, where there are
// some; see Vagasokbol_dont and Elmeletbol_dont); then the chase that adds
// rows, to kLegtobbCella cells, unless the tableau is past that from the
// start.
void Dont(const Bemenet& be, const std::vector<Fugges>& fuggesek,
          const Dontes_modja& mod, Veszteseg_dontes& d);
Dontes Dont(const Bemenet& be);

// Each component's columns.
std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be);

// The verdict, or the limit, at which a chase that adds rows ended.
Dontes Lancolas_dontese(Lancolas_vege v);

// The refusal of a limit, naming the file (when there is a name).
// (kTul_nagy_tabla is said by Tabla_meret_hiba.)
std::string Korlat_hiba(Dontes d, const std::string& fajlnev);

#endif  // FELBONTAS_TABLEAU_DONTES_H_
