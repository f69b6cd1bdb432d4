#include "input/elemzo.h"

#include <algorithm>

#include "input/bontas.h"

namespace {

// The first name of `oldal` that is not an attribute, if any.
const Nev* Ismeretlen(const Nevlista& oldal, const Nevlista& attributumok) {
  for (const Nev& nev : oldal) {
    if (!Index(attributumok, nev)) return &nev;
  }
  return nullptr;
}

}  // namespace

bool Elemez(const std::vector<std::string_view>& sorok,
            const std::string& fajlnev, Bemenet& be, std::string& hiba) {
  size_t i = 0;
  for (; i < sorok.size() && !sorok[i].empty(); ++i) {
    be.Felbontas.emplace_back();
    Komponens_bont(sorok[i], be.Felbontas.back());
    be.Attributumok.insert(be.Attributumok.end(), be.Felbontas.back().begin(),
                           be.Felbontas.back().end());
  }
  Lex_Rendez(be.Attributumok);
  be.Attributumok.erase(
      std::unique(be.Attributumok.begin(), be.Attributumok.end()),
      be.Attributumok.end());

  // The empty line that ended the first section is skipped.
  for (++i; i < sorok.size() && !sorok[i].empty(); ++i) {
    Nevlista bal, jobb;
    Fugges_bont(sorok[i], bal, jobb);
    for (const Nevlista* oldal : {&bal, &jobb}) {
      if (const Nev* nev = Ismeretlen(*oldal, be.Attributumok)) {
        hiba = fajlnev + ":" + std::to_string(i + 1) + ": '" +
               std::string(*nev) + "' does not occur in any component";
        return false;
      }
    }
    be.Fuggesek.Bal.push_back(std::move(bal));
    be.Fuggesek.Jobb.push_back(std::move(jobb));
    be.fugges_sorok.push_back(sorok[i]);
    be.fugges_sorszamok.push_back(i + 1);
  }
  return true;
}
