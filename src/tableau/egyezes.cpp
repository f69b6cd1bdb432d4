#include "tableau/egyezes.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

Oszlop Oszlop_masol(const Tabla& tabla, uint32_t oszlop) {
  Oszlop ki(tabla.sorok);
  for (uint32_t r = 0; r < tabla.sorok; ++r) ki[r] = tabla.Cella(r, oszlop);
  return ki;
}

void Van_e_egyezo(const Oszlop& oszlop, Sorlista& egyezok) {
  if (oszlop.empty()) return;
  const Kod legnagyobb = *std::max_element(oszlop.begin(), oszlop.end());
  std::vector<uint32_t> db(size_t{legnagyobb} + 1, 0);
  for (Kod k : oszlop) ++db[k];
  // Where each shared symbol's group starts in the output, in the order of
  // the groups' first rows.
  constexpr uint32_t kNincs = UINT32_MAX;
  std::vector<uint32_t> hely(db.size(), kNincs);
  const size_t eleje = egyezok.size();
  uint32_t n = 0;
  for (Kod k : oszlop) {
    if (db[k] > 1 && hely[k] == kNincs) {
      hely[k] = n;
      n += db[k];
    }
  }
  egyezok.resize(eleje + n);
  for (uint32_t r = 0; r < oszlop.size(); ++r) {
    if (db[oszlop[r]] > 1) egyezok[eleje + hely[oszlop[r]]++] = r;
  }
}

void Multi_Van_e_egyezo(const std::vector<Sorlista>& listak, Sorlista& kozos) {
  if (listak.empty()) return;
  // For each row: the last list seen holding it, and how many lists do.
  std::unordered_map<uint32_t, std::pair<size_t, size_t>> lattuk;
  for (size_t k = 0; k < listak.size(); ++k) {
    for (uint32_t e : listak[k]) {
      auto& [utolso, db] = lattuk.try_emplace(e, k, 0).first->second;
      if (db == 0 || utolso != k) ++db;
      utolso = k;
    }
  }
  for (uint32_t e : listak[0]) {
    auto& db = lattuk[e].second;
    if (db == listak.size()) {
      kozos.push_back(e);
      db = 0;  // listed once
    }
  }
}

void Csoportosit(const std::vector<Oszlop>& oszlopok, const Sorlista& sorok,
                 std::vector<Sorlista>& csoportok) {
  // Positions into `sorok`, sorted by symbol tuple; equal tuples keep their
  // given order.
  std::vector<uint32_t> rend(sorok.size());
  for (uint32_t i = 0; i < rend.size(); ++i) rend[i] = i;
  auto kisebb = [&](uint32_t i, uint32_t j) {
    for (const Oszlop& o : oszlopok) {
      if (o[sorok[i]] != o[sorok[j]]) return o[sorok[i]] < o[sorok[j]];
    }
    return false;
  };
  std::stable_sort(rend.begin(), rend.end(), kisebb);
  // Runs of equal tuples, ordered by the position of their first row.
  std::vector<std::pair<uint32_t, uint32_t>> futamok;  // (from, to) in rend
  for (uint32_t i = 0; i < rend.size();) {
    uint32_t j = i + 1;
    while (j < rend.size() && !kisebb(rend[i], rend[j])) ++j;
    futamok.emplace_back(i, j);
    i = j;
  }
  std::sort(futamok.begin(), futamok.end(), [&](const auto& a, const auto& b) {
    return rend[a.first] < rend[b.first];
  });
  for (const auto& [tol, ig] : futamok) {
    csoportok.emplace_back();
    for (uint32_t i = tol; i < ig; ++i)
      csoportok.back().push_back(sorok[rend[i]]);
  }
}

void Beallit(Tabla& tabla, uint32_t oszlop, const Sorlista& sorok,
             Sorlista& erintett) {
  if (sorok.empty()) return;
  auto cella = [&](uint32_t r) -> Tabla::Hely& { return tabla.At(r, oszlop); };

  uint32_t cel = sorok[0];  // a row holding the symbol that stays
  for (uint32_t r : sorok) {
    if (cella(cel).kod == kA) break;
    if (cella(r).kod == kA || tabla.Meret(oszlop, cella(r).kod) >
                                  tabla.Meret(oszlop, cella(cel).kod)) {
      cel = r;
    }
  }
  const Kod uj = cella(cel).kod;
  uint32_t& uj_meret = tabla.Meret(oszlop, uj);
  const bool egyedul_volt = uj_meret == 1;
  for (uint32_t r : sorok) {
    const Kod regi = cella(r).kod;
    if (regi == uj) continue;
    uint32_t& regi_meret = tabla.Meret(oszlop, regi);
    uint32_t q = r;
    do {
      cella(q).kod = uj;
      erintett.push_back(q);
      if (uj == kA && --tabla.b_cellak[q] == 0) ++tabla.tiszta_sorok;
      q = cella(q).kovetkezo;
    } while (q != r);
    std::swap(cella(r).kovetkezo, cella(cel).kovetkezo);  // joins the circles
    uj_meret += regi_meret;
    regi_meret = 0;
  }
  if (egyedul_volt && uj_meret > 1) erintett.push_back(cel);
}
