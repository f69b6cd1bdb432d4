#ifndef FELBONTAS_INPUT_FUNKC_FUGG_H_
#define FELBONTAS_INPUT_FUNKC_FUGG_H_

#include <vector>

#include "input/nevlista.h"

// The functional dependencies: entry i of Bal and entry i of Jobb together
// are dependency i, in input order.
class Funkc_Fugg {
 public:
  std::vector<Nevlista> Bal;
  std::vector<Nevlista> Jobb;
};

#endif  // FELBONTAS_INPUT_FUNKC_FUGG_H_
