#ifndef FELBONTAS_TABLEAU_ILLESZTESI_FA_H_
#define FELBONTAS_TABLEAU_ILLESZTESI_FA_H_

#include <cstdint>
#include <vector>

#include "tableau/fugges.h"

// The join tree of an acyclic decomposition, by GYO reduction: a column
// held by one component alone is dropped from it, and a component within
// another is removed and hung below it. The decomposition is acyclic when
// one component is left. Then its join dependency is equivalent to the MVDs
// of the tree's edges (Beeri, Fagin, Maier and Yannakakis 1983): for each
// removed component, the columns it shares with its parent ->> the columns
// of its subtree.
//
// The tree: the removed components, children before their parents, each
// one's parent and the columns it shares with it (sorted), and the one
// component left, the root. Each column's holders are connected in it.
struct Illesztesi_fa_ele {
  std::vector<uint32_t> sorrend, szulo;
  std::vector<std::vector<uint32_t>> kozos;
  uint32_t gyoker = 0;
};

// True, with the tree, when the decomposition is acyclic; false when it is
// cyclic, or when telling would cost more than `keret` steps.
bool Illesztesi_fa(uint32_t oszlopok,
                   const std::vector<std::vector<uint32_t>>& komponensek,
                   uint64_t keret, Illesztesi_fa_ele& fa);

// The same, with the tree's MVDs written out, one for each removed
// component, in the order of removal.
bool Illesztesi_fa(uint32_t oszlopok,
                   const std::vector<std::vector<uint32_t>>& komponensek,
                   uint64_t keret, std::vector<Fugges>& mvdk);

#endif  // FELBONTAS_TABLEAU_ILLESZTESI_FA_H_
