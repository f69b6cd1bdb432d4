#ifndef FELBONTAS_EXPLAIN_MAGYARAZAT_H_
#define FELBONTAS_EXPLAIN_MAGYARAZAT_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elemzes/armstrong.h"
#include "elemzes/elemzes.h"
#include "elemzes/normalizalas.h"
#include "input/beolvasas.h"
#include "input/tippek.h"
#include "tableau/ellenpelda.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/fugges.h"
#include "tableau/tabla.h"

// Steps are kept for tableaux of at most kLegtobbSor rows and
// kLegtobbLepesCella cells, up to kLegtobbLepes of them; beyond that only
// their number. Grids are drawn up to kLegtobbRacsOszlop columns, in groups
// of columns where wide; lists of names show their first kLegtobbOszlop.
constexpr uint32_t kLegtobbOszlop = 30;
constexpr uint32_t kLegtobbRacsOszlop = 200;
constexpr uint32_t kLegtobbSor = 200;
constexpr uint64_t kLegtobbLepesCella = uint64_t{1} << 17;
constexpr uint64_t kLegtobbLepes = 10000;
// The join tree's MVDs listed in a reason.
constexpr size_t kLegtobbFaEl = kFaLista;

// Takes a report in pieces as it is written, so that a report as large as
// its input is never held whole: each piece but the last is at least
// kDarab bytes, and a text report's pieces end lines.
using Kiiro = std::function<void(std::string_view)>;
constexpr size_t kDarab = size_t{1} << 16;

// One chase step: dependency `fugges` found rows `elso` and `masik` agreeing
// on its left side, and in column `oszlop` the symbol `regi` became `uj`;
// or, with `uj_sor_e`, an MVD added row `sor`, which takes `elso`'s symbols
// on its left and right side and `masik`'s elsewhere.
// With `sorok` as well, a join dependency joined the parts of those rows,
// one for each of its components, into the new row `sor`.
struct Lepes {
  uint32_t fugges, elso, masik, oszlop;
  Kod regi, uj;
  bool uj_sor_e = false;
  uint32_t sor = 0;
  std::vector<uint32_t> sorok;
};

// An implication question: does the goal follow from the input's
// dependencies? An FD or MVD goal is chased on a two-row tableau, a JD goal
// on one row for each of its components.
struct Kerdes {
  // kEgy_osszetevo: a join dependency one of whose components holds every
  // attribute.
  enum Trivialis { kNem, kJobb_a_balban, kMindent_lefed, kEgy_osszetevo };

  std::string szoveg;  // the goal's line as given; its names point into it
  Nevlista bal, jobb;
  std::vector<Nevlista> osszetevok;  // of a join dependency
  Fugges cel;                        // the goal over the columns
  Trivialis trivialis = kNem;
  // An FD goal that follows: for each right-hand column, the step after
  // which rows 1 and 2 agreed on it, 0 where they did from the start.
  std::vector<uint64_t> egyezok;
  // An FD goal that follows from FDs alone, over at most 64 columns: its
  // proof by Armstrong's axioms.
  bool bizonyitva = false;
  std::vector<Armstrong_sor> bizonyitas;
};

// The explanation of one verdict, as data. The text report, the JSON
// document and the page are renderings of it.
// The questions the explainer answers.
enum class Feladat {
  kVesztesegmentes,  // is the decomposition lossless, and the analysis
  kKovetkezmeny,     // --implies: does a dependency follow
  kLezaras,          // --closure: X+
  kNormalizalas,     // --normalize: a decomposition into a form
  kEkvivalencia,     // --equivalent: whether two dependency sets are
};

struct Magyarazat {
  enum Megorzes { kMegorzott, kNemMegorzott, kNemVizsgalt };

  Beolvasott be;             // the input; the names point into it
  std::vector<Tipp> tippek;  // slips the input probably holds
  // How the question's own value (--implies, --closure) was read, beside
  // the input's readings.
  std::vector<Olvasat> kerdes_olvasatai;
  std::vector<Fugges> fuggesek;
  bool sort_adhat = false;  // an MVD or a JD: the chase may add rows
  bool lepesekkel = false;  // the steps are kept
  bool racs = false;        // and the tableaux are narrow enough for grids
  Tabla kezdo;              // the initial tableau, when `lepesekkel`
  Tabla vegso;
  std::vector<Lepes> lepesek;  // when `lepesekkel`
  uint64_t lepesszam = 0;
  bool vesztesegmentes = false;
  uint32_t tiszta_sor = 0;  // lossless: the first row of a-symbols only
  // Lossless with `lepesekkel`: for each column, the step (1-based) that gave
  // `tiszta_sor` its a-symbol, 0 where its component holds the attribute;
  // for an added row, the step that added it where it held the a-symbol
  // then (`hozzaado`).
  std::vector<uint64_t> adok;
  uint64_t hozzaado = 0;
  bool ellenpelda_ellenorizve = false;  // lossy: the final tableau checked
  Megorzes megorzes = kNemVizsgalt;     // of the functional dependencies
  std::vector<uint32_t> nem_megorzott;  // dependencies not preserved

  // Where the chase would outgrow a grid, implication decides
  // (`elmeletbol`): for the lossless question `elmelet`, for an implication
  // question the dependency basis. Then no step is kept, and a lossy
  // verdict, or a goal that does not follow, has the two-row
  // counterexample `ket_sor`, whose rows differ exactly on `kulonbozo`.
  bool elmeletbol = false;
  Elmeleti_dontes elmelet;
  // A proposal's splits, which decide it where the chase cannot show its
  // steps.
  std::vector<Vagas> vagasok;
  Tabla ket_sor;
  // Lossy, with its grids: the final tableau's projections and their join.
  bool illesztve = false;
  Vetuletek_illesztese illesztes;
  std::vector<uint32_t> kulonbozo;

  // The question the explanation answers; the fields below say which
  // question each belongs to.
  Feladat feladat = Feladat::kVesztesegmentes;

  // kLezaras: X+, every column that X determines, and how it grew.
  struct Lezaras {
    struct Lepes {
      uint32_t fugges;
      std::vector<uint32_t> hozzaad;  // the columns it added to X+
    };
    std::string szoveg;               // X as given; its names point into it
    std::vector<uint32_t> x, lezart;  // in column order
    // FDs alone: each FD that added columns. With MVDs: the steps of the
    // two-row chase, an MVD's adding none; none when that chase would
    // outgrow a grid (`lepesekkel` false) and the basis gave X+.
    std::vector<Lepes> lepesek;
    bool lepesekkel = true;
  };
  Lezaras lezaras;

  // The lossless question also has the rest of the exercise: keys, a
  // minimal cover, each component's normal form.
  Elemzes elemzes;

  // kKovetkezmeny: whether `kerdes` follows (`kovetkezik`). Then
  // `vesztesegmentes`, `megorzes` and the components are not part of it, and
  // `ellenpelda_ellenorizve` tells that the final tableau satisfies every
  // dependency and violates the goal.
  Kerdes kerdes;
  bool kovetkezik = false;

  // kNormalizalas: a decomposition of the whole schema proposed (`elemzes`
  // holds the schema's keys and cover), and
  // checks it: `javaslat` is the explanation of the proposal read as an
  // input, `javaslat_bemenet`, which is in the input's encoding and line
  // endings. `ellenorizve`: lossless, each component in the form, and for
  // 3NF every FD preserved.
  Normalizalas normalizalas;
  std::string javaslat_bemenet;
  std::unique_ptr<Magyarazat> javaslat;

  // --equivalent: the other input, and each dependency of either set asked
  // of the other, as an implication question of its own.
  struct Ekvivalencia_resz {
    bool masike = false;  // the other input's dependency, asked of this one
    size_t fugges = 0;    // its number in its own input
    std::unique_ptr<Magyarazat> valasz;
  };
  std::unique_ptr<Beolvasott> masik;
  std::string sajat_neve, masik_neve;  // the two inputs as messages name them
  std::vector<Ekvivalencia_resz> ekvivalencia;
  bool ekvivalens = false;
  bool ellenorizve = false;
};

// Reads the input file, chases it and fills in the explanation. Returns the
// exit status: 0; 1 for an input that felbontas refuses (a chase that grows
// too large included), 3 for a failed self-check, with `hiba` set.
int Magyaraz(const std::string& utvonal, Magyarazat& m, std::string& hiba);
// The same for input bytes already in `m.be.tartalom`, named `nev`.
int Magyaraz_tartalmat(const std::string& nev, Magyarazat& m,
                       std::string& hiba);

// Answers whether the dependency line `cel`, read as the input's own lines
// are, follows from the dependencies of the input file. Exit statuses as
// for Magyaraz; a goal naming no attribute is refused with
// "--implies: 'NAME' ...".
int Kovetkezest_ker(const std::string& utvonal, const std::string& cel,
                    Magyarazat& m, std::string& hiba);
int Kovetkezest_ker_tartalmat(const std::string& nev, const std::string& cel,
                              Magyarazat& m, std::string& hiba);

// Answers what X+ is, X a dependency's side read as the input's lines are:
// "--closure: 'NAME' ..." for a name that is no attribute.
int Lezarast_ker(const std::string& utvonal, const std::string& x,
                 Magyarazat& m, std::string& hiba);
int Lezarast_ker_tartalmat(const std::string& nev, const std::string& x,
                           Magyarazat& m, std::string& hiba);

// Proposes a decomposition of the input's schema, all the attributes of its
// components, into `forma` (k3NF, kBCNF, k4NF), and checks it with the
// chase and the analysis. Exit statuses as for Magyaraz: 1 for a schema or
// a component past the analysis's limits, 3 for a proposal that fails its
// check.
int Normalizalast_ker(const std::string& utvonal, Normalforma forma,
                      Magyarazat& m, std::string& hiba);
int Normalizalast_ker_tartalmat(const std::string& nev, Normalforma forma,
                                Magyarazat& m, std::string& hiba);

// Answers whether the dependencies of the input and of `masik`, an input
// over the same attributes, are equivalent: each dependency of either asked
// of the other's. 1 for a differing schema, naming the attributes.
int Ekvivalenciat_ker(const std::string& masik, const std::string& utvonal,
                      Magyarazat& m, std::string& hiba);

#endif  // FELBONTAS_EXPLAIN_MAGYARAZAT_H_
