#include "tableau/fugges.h"

#include <unordered_set>

namespace {

std::vector<uint32_t> Oszlopai(const Nevlista& oldal,
                               const Nevlista& attributumok) {
  std::vector<uint32_t> oszlopok;
  std::unordered_set<uint32_t> volt;
  for (const Nev& nev : oldal) {
    const uint32_t p = *Index(attributumok, nev);
    if (volt.insert(p).second) oszlopok.push_back(p);
  }
  return oszlopok;
}

}  // namespace

std::vector<Fugges> Oszlopokra(const Nevlista& attributumok,
                               const Funkc_Fugg& fuggesek) {
  std::vector<Fugges> ki(fuggesek.Bal.size());
  for (size_t d = 0; d < ki.size(); ++d) {
    ki[d].bal = Oszlopai(fuggesek.Bal[d], attributumok);
    ki[d].jobb = Oszlopai(fuggesek.Jobb[d], attributumok);
  }
  return ki;
}
