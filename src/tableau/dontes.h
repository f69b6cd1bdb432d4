#ifndef FELBONTAS_TABLEAU_DONTES_H_
#define FELBONTAS_TABLEAU_DONTES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "input/elemzo.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/kovetkeztetes.h"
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
  // The dependencies' implication and each component's columns, where the
  // caller has them for the run; else they are made here when asked.
  const Kovetkeztetes* kov = nullptr;
  const std::vector<std::vector<uint32_t>>* komponensek = nullptr;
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

// An implication question decided: does `cel` follow?
struct Kovetkezmeny_dontes {
  bool kesz = true;  // false: a chase stopped at `vege`, a limit
  Lancolas_vege vege = Lancolas_vege::kCel;
  bool kovetkezik = false;
  // Decided by implication, not chased; then where the goal does not
  // follow, the block of its left side's basis where the two rows of the
  // counterexample differ.
  bool elmeletbol = false;
  std::vector<uint32_t> kulonbozo;
};

// The one decision of an implication question, on the goal's tableau in
// `mod.tabla` (two rows, or one a component of a JD goal), which becomes
// the final one where a chase decides. The chase whose steps are kept,
// where the tableau is small enough; else implication where no JD takes
// part, on either side; else the chase that adds rows to kLegtobbCella
// cells. An FD goal is reached when the first two rows agree on its right
// side, an MVD or JD goal when a row holds only a-symbols.
void Kovetkezmenyt_dont(const std::vector<Fugges>& fuggesek, bool illesztesi,
                        const Fugges& cel, const Dontes_modja& mod,
                        Kovetkezmeny_dontes& d);

// A closure question decided: X+.
struct Lezaras_dontes {
  bool kesz = true;  // false: the chase stopped at `vege`, a limit
  Lancolas_vege vege = Lancolas_vege::kFixpont;
  std::vector<bool> lezart;
  // FDs alone: each FD that added columns, with them, in order.
  Kovetkeztetes::Lepesek fd_lepesek;
  // With MVDs: the rows the chase ended with, or implication (the basis of
  // X) gave X+ where that chase would outgrow the rows whose steps are kept.
  uint32_t sorok = 0;
  bool elmeletbol = false;
};

// The one decision of a closure question. FDs alone: the linear FD
// closure. Otherwise the two-row tableau in `mod.tabla` (row 1 all
// a-symbols, row 2 a-symbols on X) chased until the rows agree or nothing
// changes, within `mod.lepeses_sor` rows; past them the basis of X, where
// no JD takes part; with JDs, the chase to kLegtobbCella cells.
void Lezartat_dont(uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                   bool tobbertekes, bool illesztesi,
                   const std::vector<uint32_t>& x, const Dontes_modja& mod,
                   Lezaras_dontes& d);

// Each component's columns.
std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be);

// The verdict, or the limit, at which a chase that adds rows ended.
Dontes Lancolas_dontese(Lancolas_vege v);

// The refusal of a limit, naming the file (when there is a name).
// (kTul_nagy_tabla is said by Tabla_meret_hiba.)
std::string Korlat_hiba(Dontes d, const std::string& fajlnev);

#endif  // FELBONTAS_TABLEAU_DONTES_H_
