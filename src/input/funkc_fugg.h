#ifndef FELBONTAS_INPUT_FUNKC_FUGG_H_
#define FELBONTAS_INPUT_FUNKC_FUGG_H_

#include <vector>

#include "input/nevlista.h"

// The dependencies: entry i of Bal and entry i of Jobb together are
// dependency i, in input order; entry i of Tobbertekes tells whether it is
// multivalued (X->>Y) rather than functional (X->Y). Entry i of Osszetevok
// holds the components of a join dependency *(A,B)(B,C), whose Bal and Jobb
// are empty; it is empty for the others.
class Funkc_Fugg {
 public:
  std::vector<Nevlista> Bal;
  std::vector<Nevlista> Jobb;
  std::vector<bool> Tobbertekes;
  std::vector<std::vector<Nevlista>> Osszetevok;

  // Whether the chase may add rows: some MVD or join dependency.
  bool Sort_adhat_e() const {
    for (bool t : Tobbertekes) {
      if (t) return true;
    }
    return Van_e_illesztesi();
  }
  bool Van_e_illesztesi() const {
    for (const std::vector<Nevlista>& o : Osszetevok) {
      if (!o.empty()) return true;
    }
    return false;
  }
};

#endif  // FELBONTAS_INPUT_FUNKC_FUGG_H_
