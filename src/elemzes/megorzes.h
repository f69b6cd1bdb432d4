#ifndef FELBONTAS_ELEMZES_MEGORZES_H_
#define FELBONTAS_ELEMZES_MEGORZES_H_

#include <cstdint>
#include <vector>

#include "tableau/fugges.h"

// Dependency preservation: whether each dependency X->Y follows from the
// projections of all dependencies onto the components. The standard closure
// test: Z = X, then Z grows by (Z ∩ Ri)+ ∩ Ri for every component Ri until it
// stops growing; X->Y is preserved when Y ⊆ Z. The closures are taken under
// `alatta`, FDs equivalent to every FD that follows (with MVDs, the FDs
// alone may give less), or under `fuggesek` when it is null. `komponensek` are
// the components' columns, over `oszlopok` columns in all. Appends the numbers
// of the dependencies not preserved. Returns false, having given up, when the
// test would take more than `keret` steps.
bool Nem_megorzottek(const std::vector<std::vector<uint32_t>>& komponensek,
                     uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                     const std::vector<Fugges>* alatta, uint64_t keret,
                     std::vector<uint32_t>& nem_megorzott);

#endif  // FELBONTAS_ELEMZES_MEGORZES_H_
