#ifndef FELBONTAS_TABLEAU_ELMELETI_DONTES_H_
#define FELBONTAS_TABLEAU_ELMELETI_DONTES_H_

#include <cstdint>
#include <vector>

#include "tableau/fugges.h"
#include "tableau/kovetkeztetes.h"

// The lossless-join question decided by implication, without a chase. The
// decomposition's join dependency implies, for each component, the MVD
// (what it shares with the others) ->> (its columns); one that does not
// follow makes it lossy. An acyclic decomposition is lossless exactly when
// every MVD of its join tree follows.
struct Elmeleti_dontes {
  enum Eredmeny { kNem_dont, kVesztesegmentes, kNemVesztesegmentes };
  Eredmeny eredmeny = kNem_dont;
  bool aciklikus = false;
  // Acyclic: the MVDs of the join tree.
  std::vector<Fugges> fa;
  // Lossy: the MVD that does not follow, and the block of its left side's
  // basis where two rows differ that satisfy every dependency while the
  // join of their projections holds a third: the first on the MVD's right
  // side, the second elsewhere.
  Fugges cafolt;
  std::vector<uint32_t> kulonbozo;
};

void Elmeletbol_dont(uint32_t oszlopok,
                     const std::vector<std::vector<uint32_t>>& komponensek,
                     const Kovetkeztetes& kov, Elmeleti_dontes& d);

#endif  // FELBONTAS_TABLEAU_ELMELETI_DONTES_H_
