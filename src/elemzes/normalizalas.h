#ifndef FELBONTAS_ELEMZES_NORMALIZALAS_H_
#define FELBONTAS_ELEMZES_NORMALIZALAS_H_

#include <string>
#include <vector>

#include "elemzes/elemzes.h"

// A decomposition of the whole schema into 3NF (synthesis from the minimal
// cover), BCNF or 4NF (splitting on what breaks the form), with the steps
// that gave it. The forms are judged as the analysis judges a component.

struct Normalizalasi_lepes {
  enum Fajta {
    kCsoport,  // 3NF: the FDs with left side `bal` give `elso`
    kKulcs,    // 3NF: no component held a key, so the key `elso` is added
    kVagas,    // `komponens` is split on bal->jobb (->>, with `mvd`)
  };
  Fajta fajta = kCsoport;
  Halmaz komponens = 0;
  bool mvd = false;
  Halmaz bal = 0, jobb = 0;
  Halmaz elso = 0, masodik = 0;  // the parts of a split
};

struct Normalizalas {
  enum Ok {
    kKesz,
    kTul_sok_oszlop,  // the analysis's limits on the schema
    kTul_sok_fugges,
    kNagy_komponens,  // `nagy` has too many columns to project onto
    kIllesztesi,      // join dependencies: no analysis
  };
  Ok ok = kKesz;
  Normalforma forma = Normalforma::kBCNF;
  std::vector<Normalizalasi_lepes> levezetes;
  std::vector<Halmaz> felbontas;       // none contained in another
  std::vector<Halmaz> elhagyott;       // dropped: each lay within another
  std::vector<char> elhagyott_azonos;  // each: the same as another
  Halmaz nagy = 0;
};

// Decomposes the `oszlopok` columns under `fuggesek` into `forma` (k3NF,
// kBCNF or k4NF), with the schema's analysis `e` (Elemez with no
// components). The same input always gives the same decomposition.
void Normalizal(uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                const Elemzes& e, Normalforma forma, Normalizalas& n);

// The form a word names: 3nf, bcnf or 4nf, in either case.
bool Normalformaja(const std::string& szo, Normalforma& forma);

// Whether a component too wide to project onto is in BCNF (a coNP-complete
// question): kNem with the left side `x` of an FD of its projection that
// is no superkey of it; kNyitott where the quick tests leave it open and it
// has more than kLegtobbZart keys or antikeys.
enum class Szeles_bcnf { kIgen, kNem, kNyitott };
constexpr size_t kLegtobbZart = 256;
Szeles_bcnf Szeles_bcnf_e(Halmaz r, const std::vector<Fd>& fedes, Halmaz& x);

#endif  // FELBONTAS_ELEMZES_NORMALIZALAS_H_
