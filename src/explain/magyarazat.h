#ifndef FELBONTAS_EXPLAIN_MAGYARAZAT_H_
#define FELBONTAS_EXPLAIN_MAGYARAZAT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "input/beolvasas.h"
#include "tableau/fugges.h"
#include "tableau/tabla.h"

// Grids and steps are kept for tableaux up to this size; beyond it only the
// number of steps.
constexpr uint32_t kLegtobbOszlop = 30;
constexpr uint32_t kLegtobbSor = 200;

// One chase step: dependency `fugges` found rows `elso` and `masik` agreeing
// on its left side, and in column `oszlop` the symbol `regi` became `uj`.
struct Lepes {
  uint32_t fugges, elso, masik, oszlop;
  Kod regi, uj;
};

// The explanation of one verdict, as data. The text report, the JSON
// document and the page are renderings of it.
struct Magyarazat {
  enum Megorzes { kMegorzott, kNemMegorzott, kNemVizsgalt };

  Beolvasott be;  // the input; the names point into it
  std::vector<Fugges> fuggesek;
  bool racs = false;  // small enough for grids and steps
  Tabla kezdo;        // the initial tableau, when `racs`
  Tabla vegso;
  std::vector<Lepes> lepesek;  // when `racs`
  uint64_t lepesszam = 0;
  bool vesztesegmentes = false;
  uint32_t tiszta_sor = 0;  // lossless: the first row of a-symbols only
  // Lossless with `racs`: for each column, the step (1-based) that gave
  // `tiszta_sor` its a-symbol, 0 where its component holds the attribute.
  std::vector<uint64_t> adok;
  bool ellenpelda_ellenorizve = false;  // lossy: the final tableau checked
  Megorzes megorzes = kNemVizsgalt;
  std::vector<uint32_t> nem_megorzott;  // dependencies not preserved
};

// Reads the input file, chases it and fills in the explanation. Returns the
// exit status: 0; 1 for an input that felbontas refuses, 3 for a failed
// self-check, with `hiba` set.
int Magyaraz(const std::string& utvonal, Magyarazat& m, std::string& hiba);
// The same for input bytes already in `m.be.tartalom`, named `nev`.
int Magyaraz_tartalmat(const std::string& nev, Magyarazat& m,
                       std::string& hiba);

#endif  // FELBONTAS_EXPLAIN_MAGYARAZAT_H_
