#ifndef FELBONTAS_ELEMZES_ELEMZES_H_
#define FELBONTAS_ELEMZES_ELEMZES_H_

#include <cstdint>
#include <vector>

#include "elemzes/fd_lista.h"
#include "elemzes/kulcsok.h"
#include "tableau/fugges.h"

// The rest of a design exercise, beside the lossless test: the keys of the
// schema, a minimal cover of every FD that follows (under the FDs and MVDs
// together), and each component's projected FDs, keys and normal form.
// Every implication is the implication room's: the dependency basis where
// MVDs take part, else the FDs' closure.

enum class Normalforma { k1NF, k2NF, k3NF, kBCNF, k4NF };

// What breaks the form after a component's own: an FD X->A (for 2NF, with
// the key that X is a part of), or for 4NF an MVD X->>Y.
struct Sertes {
  Normalforma forma = Normalforma::k2NF;  // the form it fails
  bool mvd = false;
  Halmaz bal = 0, jobb = 0;
  Halmaz kulcs = 0;
};

struct Komponens_elemzes {
  bool elemezve = false;  // false beyond kLegtobbKomponensOszlop columns,
                          // but for the whole schema
  Halmaz oszlopok = 0;
  std::vector<Fd> vetulet;  // a minimal cover of the FDs within it
  std::vector<Halmaz> kulcsok;
  bool kulcsok_teljes = true;
  Normalforma forma = Normalforma::k1NF;
  bool van_sertes = false;  // false when it is in the top form
  Sertes sertes;
};

struct Elemzes {
  // kIllesztesi: implication with join dependencies is the chase's alone,
  // and the analysis is not made.
  enum Ok { kKesz, kTul_sok_oszlop, kTul_sok_fugges, kIllesztesi };
  // Components are analysed while there are at most kLegtobbKomponens.
  bool komponensenkent = true;
  Ok ok = kKesz;             // unless kKesz, nothing below is filled in
  bool tobbertekes = false;  // then 4NF is the top form, else BCNF
  std::vector<Halmaz> kulcsok;
  bool kulcsok_teljes = true;
  std::vector<Fd> fedes;
  // How the cover was made: from the given FDs split to one right-hand
  // column each, or with MVDs from `fedes_kezdet`, the FDs of the
  // dependency basis's closure; and for each FD of the cover whether it
  // follows only with the MVDs.
  Fedes_lepesei fedes_lepesei;
  std::vector<Fd> fedes_kezdet;
  std::vector<char> csak_mvdvel;
  Kulcs_lepesei kulcs_lepesei;  // how a student finds the keys
  std::vector<Komponens_elemzes> komponensek;
};

// The analysis's limits: columns of the schema (with and without MVDs),
// distinct FDs with one right-hand column, columns of a component, keys.
constexpr uint32_t kLegtobbOszlopFd = 64;
constexpr uint32_t kLegtobbOszlopMvd = 16;
constexpr size_t kLegtobbFd = 4096;
constexpr uint32_t kLegtobbKomponensOszlop = 16;
constexpr size_t kLegtobbKulcs = 1000;
constexpr size_t kLegtobbKomponens = 200;

class Kovetkeztetes;

// One component's projected FDs, keys and form under the minimal cover
// `fedes` of the schema `sema`; `kov`, the schema's implication, where MVDs
// take part. The whole schema is analysed whatever its width: past
// kLegtobbKomponensOszlop columns its cover stands for its projection.
void Komponenst_elemez(Halmaz r, Halmaz sema, const std::vector<Fd>& fedes,
                       const Kovetkeztetes* kov, Komponens_elemzes& k);

// The schema's keys, cover and each component's form. `kov`, where given,
// is the dependencies' implication, built once for the run; else it is built
// here where MVDs need it.
void Elemzest_keszit(uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                     const std::vector<std::vector<uint32_t>>& komponensek,
                     Elemzes& e, const Kovetkeztetes* kov = nullptr);

#endif  // FELBONTAS_ELEMZES_ELEMZES_H_
