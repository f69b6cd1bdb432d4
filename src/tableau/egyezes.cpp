#include "tableau/egyezes.h"

#include <unordered_map>
#include <utility>

Oszlop Oszlop_masol(const Tabla& tabla, uint32_t oszlop) {
  const auto eleje = tabla.cellak.begin() + size_t{oszlop} * tabla.sorok;
  return Oszlop(eleje, eleje + tabla.sorok);
}

void Van_e_egyezo(const Oszlop& oszlop, Sorlista& egyezok) {
  std::unordered_map<Kod, Sorlista> csoport;
  Sorlista elsok;  // the first row of each symbol, in row order
  for (uint32_t r = 0; r < oszlop.size(); ++r) {
    Sorlista& sorai = csoport[oszlop[r]];
    if (sorai.empty()) elsok.push_back(r);
    sorai.push_back(r);
  }
  for (uint32_t elso : elsok) {
    const Sorlista& sorai = csoport[oszlop[elso]];
    if (sorai.size() > 1) {
      egyezok.insert(egyezok.end(), sorai.begin(), sorai.end());
    }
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

void Beallit(Tabla& tabla, uint32_t oszlop, const Sorlista& sorok,
             Sorlista& erintett) {
  if (sorok.empty()) return;
  const uint32_t R = tabla.sorok;
  Kod* cellak = &tabla.cellak[size_t{oszlop} * R];
  uint32_t* kovetkezo = &tabla.kovetkezo[size_t{oszlop} * R];
  uint32_t* meret = &tabla.meret[size_t{oszlop} * (R + 1)];

  uint32_t cel = sorok[0];  // a row holding the symbol that stays
  for (uint32_t r : sorok) {
    if (cellak[cel] == kA) break;
    if (cellak[r] == kA || meret[cellak[r]] > meret[cellak[cel]]) cel = r;
  }
  const Kod uj = cellak[cel];
  const bool egyedul_volt = meret[uj] == 1;
  for (uint32_t r : sorok) {
    const Kod regi = cellak[r];
    if (regi == uj) continue;
    uint32_t q = r;
    do {
      cellak[q] = uj;
      erintett.push_back(q);
      if (uj == kA && --tabla.b_cellak[q] == 0) ++tabla.tiszta_sorok;
      q = kovetkezo[q];
    } while (q != r);
    std::swap(kovetkezo[r], kovetkezo[cel]);  // joins the two circles
    meret[uj] += meret[regi];
    meret[regi] = 0;
  }
  if (egyedul_volt && meret[uj] > 1) erintett.push_back(cel);
}
