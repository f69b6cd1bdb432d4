#include "explain/ellenpelda.h"

#include <map>
#include <set>

#include "kozos/uzenet.h"
#include "tableau/egyezes.h"

namespace {

using Szimbolumok = std::vector<Kod>;

Szimbolumok Resze(const Tabla& t, uint32_t r, const std::vector<uint32_t>& o) {
  Szimbolumok ki;
  for (uint32_t p : o) ki.push_back(t.Cella(r, p));
  return ki;
}

// MVD X->>Y holds in r when, for every two rows agreeing on X, r holds the
// row that takes X and Y from the first and the rest from the second: each
// group of rows agreeing on X holds every right-hand part with every other
// part. On failure names the row that is missing by the two that make it.
bool Tobbertekes_teljesul(const Tabla& t, const Fugges& f, size_t d,
                          std::string& hiba) {
  std::vector<char> jobb_e(t.oszlopok, 0);
  std::vector<uint32_t> bal_jobb = f.bal, tobbi;
  for (uint32_t p : f.bal) jobb_e[p] = 1;
  for (uint32_t p : f.jobb) {
    if (!jobb_e[p]) bal_jobb.push_back(p), jobb_e[p] = 1;
  }
  for (uint32_t p = 0; p < t.oszlopok; ++p) {
    if (!jobb_e[p]) tobbi.push_back(p);
  }
  std::set<std::pair<Szimbolumok, Szimbolumok>> sorok;
  // For each left-hand part, its right-hand and other parts, each once,
  // with the first row that holds it.
  std::map<Szimbolumok, std::map<Szimbolumok, uint32_t>> jobbak, tobbiek;
  for (uint32_t r = 0; r < t.sorok; ++r) {
    const Szimbolumok x = Resze(t, r, f.bal);
    sorok.insert({Resze(t, r, bal_jobb), Resze(t, r, tobbi)});
    jobbak[x].insert({Resze(t, r, bal_jobb), r});
    tobbiek[x].insert({Resze(t, r, tobbi), r});
  }
  for (const auto& [x, js] : jobbak) {
    for (const auto& [j, jr] : js) {
      for (const auto& [m, mr] : tobbiek[x]) {
        if (sorok.count({j, m}) > 0) continue;
        hiba = Kitolt(_("dependency {1} fails: rows {2} and {3} agree on its "
                        "left side but the row it makes of them is missing"),
                      {std::to_string(d + 1), std::to_string(jr + 1),
                       std::to_string(mr + 1)});
        return false;
      }
    }
  }
  return true;
}

}  // namespace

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
  return Teljesulnek(tabla, fuggesek, hiba);
}

bool Teljesulnek(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                 std::string& hiba) {
  std::vector<Oszlop> bal;
  std::vector<Sorlista> listak;
  for (size_t d = 0; d < fuggesek.size(); ++d) {
    if (fuggesek[d].tobbertekes) {
      if (!Tobbertekes_teljesul(tabla, fuggesek[d], d, hiba)) return false;
      continue;
    }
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

std::string Nem_ellenpelda(const std::string& ok) {
  return Kitolt(
      _("internal error: the final tableau is no counterexample: {1}"), {ok});
}
