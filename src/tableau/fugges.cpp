/*
 * Turns dependencies written with attribute names into ones over column positions, and merges
 * those that share a left side. Oszlopokra resolves each side through a helper that drops repeated
 * names, so later code can count columns without meeting one twice. Osszevon works on its result:
 * it groups by sorted left side, then walks the input again so that output order and the source of
 * each right-hand column follow the input.
 */
#include "tableau/fugges.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::vector<uint32_t> Nevek_oszlopai(const Nevlista& oldal,
                                     const Nevlista& attributumok) {
  std::vector<uint32_t> oszlopok;
  std::unordered_set<uint32_t> volt;
  for (const Nev& nev : oldal) {
    // The result of Index is dereferenced unchecked, so a name must occur in the attribute list.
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
    ki[d].bal = Nevek_oszlopai(fuggesek.Bal[d], attributumok);
    ki[d].jobb = Nevek_oszlopai(fuggesek.Jobb[d], attributumok);
    ki[d].tobbertekes = fuggesek.Tobbertekes[d];
    // Osszetevok may be shorter than Bal; dependencies past its end get no components.
    if (d >= fuggesek.Osszetevok.size()) continue;
    for (const Nevlista& o : fuggesek.Osszetevok[d]) {
      ki[d].osszetevok.push_back(Nevek_oszlopai(o, attributumok));
      std::sort(ki[d].osszetevok.back().begin(), ki[d].osszetevok.back().end());
    }
  }
  return ki;
}

void Osszevon(const std::vector<Fugges>& fuggesek,
              std::vector<Fugges>& osszevont,
              std::vector<std::vector<uint32_t>>& forras) {
  // Each dependency's left side as a sorted set; the dependencies ordered by
  // it, equal sets in input order.
  std::vector<std::vector<uint32_t>> halmaz(fuggesek.size());
  std::vector<uint32_t> rend(fuggesek.size());
  for (uint32_t d = 0; d < fuggesek.size(); ++d) {
    halmaz[d] = fuggesek[d].bal;
    std::sort(halmaz[d].begin(), halmaz[d].end());
    rend[d] = d;
  }
  std::stable_sort(rend.begin(), rend.end(), [&](uint32_t a, uint32_t b) {
    return halmaz[a] < halmaz[b];
  });
  // The merged dependency each input one joins, numbered by first
  // appearance.
  constexpr uint32_t kNincs = UINT32_MAX;
  std::vector<uint32_t> hova(fuggesek.size(), kNincs);
  for (size_t i = 0; i < rend.size();) {
    size_t j = i + 1;
    while (j < rend.size() && halmaz[rend[j]] == halmaz[rend[i]]) ++j;
    // The stable sort puts the lowest input number first in a run of equal sets, so rend[i] names
    // the group. Left sides {0,1}, {2}, {1,0} give rend 0, 2, 1 and hova 0, 1, 0.
    for (size_t k = i; k < j; ++k) hova[rend[k]] = rend[i];
    i = j;
  }
  std::vector<uint32_t> szam(fuggesek.size(), kNincs);
  std::unordered_set<uint64_t> volt;  // (merged dependency, column)
  for (uint32_t d = 0; d < fuggesek.size(); ++d) {
    const uint32_t elso = hova[d];
    if (szam[elso] == kNincs) {
      // Numbers come from the output's size and also index forras, so both vectors must have equal
      // length on entry.
      szam[elso] = osszevont.size();
      osszevont.emplace_back();
      osszevont.back().bal = fuggesek[d].bal;
      forras.emplace_back();
    }
    const uint32_t i = szam[elso];
    for (uint32_t y : fuggesek[d].jobb) {
      // Group number in the high half, column in the low half: the first dependency to yield a
      // column in a group is the one credited.
      if (!volt.insert(uint64_t{i} << 32 | y).second) continue;
      osszevont[i].jobb.push_back(y);
      forras[i].push_back(d);
    }
  }
}
