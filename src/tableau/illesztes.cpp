/*
 * Builds the natural join of a tableau's projections, one component at a time. Each round groups
 * the rows by their symbols in the already joined columns, then extends every partial row in `ki`
 * by each match. The limit is checked as rows are made, and `munka` is added to, never reset.
 */
#include "tableau/illesztes.h"

#include <string>
#include <unordered_map>

namespace {

// Each symbol takes the same number of bytes, so two keys from the same columns are equal exactly
// when the symbols are.
std::string Kulcs(const Kod* sor, const std::vector<uint32_t>& oszlopok) {
  std::string k;
  k.reserve(oszlopok.size() * sizeof(Kod));
  for (uint32_t p : oszlopok) {
    k.append(reinterpret_cast<const char*>(&sor[p]), sizeof(Kod));
  }
  return k;
}

}  // namespace

bool Illeszt(const Bovulo_tabla& t,
             const std::vector<std::vector<uint32_t>>& osszetevok,
             uint64_t legtobb, std::vector<Illesztett_sor>& ki,
             uint64_t& munka) {
  ki.clear();
  const uint32_t C = t.oszlopok, R = t.sorok;
  auto sor = [&t](uint32_t r) { return &t.cellak[size_t{r} * t.oszlopok]; };
  std::vector<char> benne(C, 0);
  Vetuletek vetulet;
  for (size_t i = 0; i < osszetevok.size(); ++i) {
    const std::vector<uint32_t>& s = osszetevok[i];
    std::vector<uint32_t> kozos, uj;
    for (uint32_t p : s) (benne[p] ? kozos : uj).push_back(p);
    // The rows with a part of their own on this component, by the symbols
    // it shares with the columns joined so far.
    vetulet.Uj(&s);
    std::unordered_map<std::string, std::vector<uint32_t>> reszek;
    for (uint32_t r = 0; r < R; ++r) {
      if (vetulet.Bevesz(t, r) == r) reszek[Kulcs(sor(r), kozos)].push_back(r);
    }
    munka += R;
    std::vector<Illesztett_sor> kovetkezo;
    if (i == 0) {
      // Nothing is joined yet: every row's part, under the empty key.
      for (uint32_t r : reszek[std::string()]) {
        // The whole row is copied, though only this component's columns count yet; the others are
        // overwritten when their component is joined.
        kovetkezo.push_back({std::vector<Kod>(sor(r), sor(r) + C), {r}});
      }
    } else {
      for (const Illesztett_sor& reszsor : ki) {
        const auto talalat = reszek.find(Kulcs(reszsor.cellak.data(), kozos));
        if (talalat == reszek.end()) continue;
        for (uint32_t r : talalat->second) {
          if (kovetkezo.size() >= legtobb) return false;
          Illesztett_sor b = reszsor;
          // With rows (1,2,3) and (4,2,5) and components {0,1} and {1,2}, both parts match on the
          // 2, giving (1,2,3), (1,2,5), (4,2,3) and (4,2,5).
          for (uint32_t p : uj) b.cellak[p] = sor(r)[p];
          b.forras.push_back(r);
          kovetkezo.push_back(std::move(b));
          munka += C;
        }
      }
    }
    if (kovetkezo.size() > legtobb) return false;
    ki = std::move(kovetkezo);
    for (uint32_t p : s) benne[p] = 1;
  }
  return true;
}
