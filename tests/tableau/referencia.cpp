#include "tableau/referencia.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

size_t Oszlopa(const Nevlista& attributumok, Nev nev) {
  for (size_t p = 0; p < attributumok.size(); ++p) {
    if (attributumok[p] == nev) return p;
  }
  return attributumok.size();  // the parser lets no such name through
}

}  // namespace

bool Referencia_vesztesegmentes(const Bemenet& be) {
  const Nevlista& attr = be.Attributumok;
  std::vector<std::vector<std::string>> t;
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    std::vector<std::string> sor;
    for (size_t p = 0; p < attr.size(); ++p) {
      sor.push_back("b" + std::to_string(r + 1) + "_" + std::to_string(p + 1));
    }
    for (Nev nev : be.Felbontas[r]) {
      const size_t p = Oszlopa(attr, nev);
      sor[p] = "a__" + std::to_string(p + 1);
    }
    t.push_back(sor);
  }

  std::vector<std::vector<size_t>> bal, jobb;
  for (size_t d = 0; d < be.Fuggesek.Bal.size(); ++d) {
    bal.emplace_back();
    for (Nev x : be.Fuggesek.Bal[d]) bal.back().push_back(Oszlopa(attr, x));
    jobb.emplace_back();
    for (Nev y : be.Fuggesek.Jobb[d]) jobb.back().push_back(Oszlopa(attr, y));
  }

  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (size_t d = 0; d < bal.size(); ++d) {
      if (be.Fuggesek.Tobbertekes[d]) {
        // Every ordered pair agreeing on the left side makes a row: the
        // first one's symbols on the left and right side, the second's
        // elsewhere.
        std::vector<bool> sajat(attr.size(), false);
        for (size_t p : bal[d]) sajat[p] = true;
        for (size_t p : jobb[d]) sajat[p] = true;
        for (size_t i = 0; i < t.size(); ++i) {
          for (size_t j = 0; j < t.size(); ++j) {
            bool egyezik = true;
            for (size_t p : bal[d]) egyezik = egyezik && t[i][p] == t[j][p];
            if (!egyezik) continue;
            std::vector<std::string> uj = t[j];
            for (size_t p = 0; p < attr.size(); ++p) {
              if (sajat[p]) uj[p] = t[i][p];
            }
            if (std::find(t.begin(), t.end(), uj) == t.end()) {
              t.push_back(uj);
              valtozott = true;
              bool csak_a = true;
              for (const auto& cella : uj) csak_a = csak_a && cella[0] == 'a';
              if (csak_a) return true;
            }
          }
        }
        continue;
      }
      for (size_t i = 0; i < t.size(); ++i) {
        for (size_t j = 0; j < t.size(); ++j) {
          bool egyezik = i != j;
          for (size_t p : bal[d]) egyezik = egyezik && t[i][p] == t[j][p];
          if (!egyezik) continue;
          for (size_t p : jobb[d]) {
            const std::string u = t[i][p], v = t[j][p];
            if (u == v) continue;
            const std::string uj = v[0] == 'a' ? v : u;
            for (auto& sor : t) {
              if (sor[p] == u || sor[p] == v) sor[p] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
  for (const auto& sor : t) {
    bool csak_a = true;
    for (const auto& cella : sor) csak_a = csak_a && cella[0] == 'a';
    if (csak_a) return true;
  }
  return false;
}
