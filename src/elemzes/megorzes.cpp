/*
 * Tests each dependency by growing a marked set of columns from its left side, one component after
 * another, until a full pass adds nothing, and counts the work so that the caller's budget can
 * stop it midway.
 */
#include "elemzes/megorzes.h"

#include "tableau/fd_lezaras.h"

bool Nem_megorzottek(const std::vector<std::vector<uint32_t>>& komponensek,
                     uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                     const std::vector<Fugges>* alatta, uint64_t keret,
                     std::vector<uint32_t>& nem_megorzott) {
  const std::vector<Fugges>& zaro = alatta ? *alatta : fuggesek;
  // Every dependency runs at least one closure per component, each of which
  // starts by looking at every dependency.
  const uint64_t legalabb = uint64_t{fuggesek.size()} * komponensek.size();
  // With an empty `zaro` the product is 0, so the number of closures is held against the budget by
  // itself as well.
  if (legalabb > keret || legalabb * zaro.size() > keret) return false;
  Fd_lezaro_lista lezaro(oszlopok, zaro);
  std::vector<char> z(oszlopok, 0);
  std::vector<uint32_t> z_elemei, alap;
  uint64_t lepes = 0;
  for (uint32_t d = 0; d < fuggesek.size(); ++d) {
    for (uint32_t p : z_elemei) z[p] = 0;
    z_elemei.clear();
    for (uint32_t p : fuggesek[d].bal) {
      if (!z[p]) z_elemei.push_back(p);
      z[p] = 1;
    }
    for (bool nott = true; nott;) {
      nott = false;
      for (const std::vector<uint32_t>& ri : komponensek) {
        alap.clear();
        for (uint32_t p : ri) {
          if (z[p]) alap.push_back(p);
        }
        lepes += ri.size() + lezaro.Lezar(alap);
        // Numbers appended for earlier dependencies stay in `nem_megorzott` here, so after false
        // the list is only partial.
        if (lepes > keret) return false;
        for (uint32_t p : ri) {
          if (z[p] || !lezaro.Benne(p)) continue;
          z[p] = 1;
          z_elemei.push_back(p);
          nott = true;
        }
      }
    }
    for (uint32_t y : fuggesek[d].jobb) {
      if (!z[y]) {
        nem_megorzott.push_back(d);
        break;
      }
    }
  }
  return true;
}
