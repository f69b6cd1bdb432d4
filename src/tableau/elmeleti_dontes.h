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
// How many of the tree's MVDs are written out.
constexpr size_t kFaLista = 20;

struct Elmeleti_dontes {
  enum Eredmeny { kNem_dont, kVesztesegmentes, kNemVesztesegmentes };
  Eredmeny eredmeny = kNem_dont;
  bool aciklikus = false;
  bool vagasokbol = false;  // lossless by the splits that made it
  // Acyclic: the MVDs of the join tree, each once and none that always
  // holds, the first kFaLista of them written out; made by splits: each
  // split's, all of them.
  std::vector<Fugges> fa;
  uint64_t fa_db = 0;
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

// One split of a component into two parts that share `bal`.
struct Vagas {
  std::vector<uint32_t> bal, elso, masodik;
};

// A decomposition made by binary splits, each part split further or kept
// (or dropped, within another part), is lossless when the projection onto
// each split component satisfies bal ->> elso. That holds where X ->> Z
// follows, Z the blocks of X's basis that elso meets, when Z misses
// masodik. False, leaving `d` undecided, where a split is not shown so.
bool Vagasokbol_dont(uint32_t oszlopok, const std::vector<Vagas>& vagasok,
                     const Kovetkeztetes& kov, Elmeleti_dontes& d);

#endif  // FELBONTAS_TABLEAU_ELMELETI_DONTES_H_
