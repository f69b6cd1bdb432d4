#include "explain/ellenpelda.h"

#include "kozos/uzenet.h"
#include "tableau/egyezes.h"

bool Ellenpelda_e(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                  std::string& hiba) {
  for (uint32_t r = 0; r < tabla.sorok; ++r) {
    bool csak_a = true;
    for (uint32_t p = 0; p < tabla.oszlopok && csak_a; ++p) {
      csak_a = tabla.Cella(r, p) == kA;
    }
    if (csak_a) {
      hiba = Kitolt(_("row {1} holds only a-symbols"), {std::to_string(r + 1)});
      return false;
    }
  }
  std::vector<Oszlop> bal;
  std::vector<Sorlista> listak;
  for (size_t d = 0; d < fuggesek.size(); ++d) {
    // Only rows that share each left-hand symbol with some row can agree.
    bal.clear();
    listak.clear();
    for (uint32_t p : fuggesek[d].bal) {
      bal.push_back(Oszlop_masol(tabla, p));
      listak.emplace_back();
      Van_e_egyezo(bal.back(), listak.back());
    }
    Sorlista jeloltek;
    Multi_Van_e_egyezo(listak, jeloltek);
    std::vector<Sorlista> csoportok;
    Csoportosit(bal, jeloltek, csoportok);
    for (const Sorlista& cs : csoportok) {
      for (uint32_t y : fuggesek[d].jobb) {
        for (uint32_t r : cs) {
          if (tabla.Cella(r, y) != tabla.Cella(cs[0], y)) {
            hiba = Kitolt(_("dependency {1} fails: rows {2} and {3} agree on "
                            "its left side but not in column {4}"),
                          {std::to_string(d + 1), std::to_string(cs[0] + 1),
                           std::to_string(r + 1), std::to_string(y + 1)});
            return false;
          }
        }
      }
    }
  }
  return true;
}
