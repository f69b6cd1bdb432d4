#ifndef FELBONTAS_INPUT_FUNKC_FUGG_H_
#define FELBONTAS_INPUT_FUNKC_FUGG_H_

#include <vector>

#include "input/nevlista.h"

// The dependencies: entry i of Bal and entry i of Jobb together are
// dependency i, in input order; entry i of Tobbertekes tells whether it is
// multivalued (X->>Y) rather than functional (X->Y).
class Funkc_Fugg {
 public:
  std::vector<Nevlista> Bal;
  std::vector<Nevlista> Jobb;
  std::vector<bool> Tobbertekes;

  bool Van_tobbertekes() const {
    for (bool t : Tobbertekes) {
      if (t) return true;
    }
    return false;
  }
};

#endif  // FELBONTAS_INPUT_FUNKC_FUGG_H_
