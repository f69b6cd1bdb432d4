#ifndef FELBONTAS_TABLEAU_FUGGES_H_
#define FELBONTAS_TABLEAU_FUGGES_H_

#include <cstdint>
#include <vector>

#include "input/funkc_fugg.h"
#include "input/nevlista.h"

// A dependency over column positions, each side without repeats.
struct Fugges {
  std::vector<uint32_t> bal;
  std::vector<uint32_t> jobb;
};

std::vector<Fugges> Oszlopokra(const Nevlista& attributumok,
                               const Funkc_Fugg& fuggesek);

#endif  // FELBONTAS_TABLEAU_FUGGES_H_
