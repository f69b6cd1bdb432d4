/*
 * Records the steps of a chase as they happen and later replays them to find where a row's
 * a-symbols came from. Indul decides whether to record, the three step methods append to m_, and
 * Lepeseket_tart afterwards compares the steps kept with the steps counted. Adoi needs the initial
 * tableau and the complete list, since it rebuilds the grid from them.
 */
#include "explain/naplo.h"

#include <algorithm>

#include "input/elemzo.h"
#include "tableau/bovulo_tabla.h"

void Naplo::Lepes(uint32_t fugges, uint32_t elso, uint32_t masik,
                  uint32_t oszlop, Kod regi, Kod uj) {
  ++m_.lepesszam;
  // tart_ never turns back on within a chase, so the steps kept are an unbroken run from the first
  // one. The count above grows regardless, which is how a cut list is noticed later.
  tart_ = tart_ && m_.lepesek.size() < kLegtobbLepes;
  if (tart_)
    m_.lepesek.push_back({fugges, elso, masik, oszlop, regi, uj, false, 0, {}});
}

void Naplo::Sort_ad(uint32_t fugges, uint32_t elso, uint32_t masik,
                    uint32_t uj) {
  ++m_.lepesszam;
  tart_ = tart_ && uj < kLegtobbSor && m_.lepesek.size() < kLegtobbLepes;
  if (tart_) m_.lepesek.push_back({fugges, elso, masik, 0, 0, 0, true, uj, {}});
}

void Naplo::Sorokat_illeszt(uint32_t fugges, const std::vector<uint32_t>& sorok,
                            uint32_t uj) {
  ++m_.lepesszam;
  tart_ = tart_ && uj < kLegtobbSor && m_.lepesek.size() < kLegtobbLepes;
  // sorok[0] fills both row fields, so a recorded join needs at least one row.
  if (tart_) {
    m_.lepesek.push_back(
        {fugges, sorok[0], sorok[0], 0, 0, 0, true, uj, sorok});
  }
}

std::vector<uint32_t> Illesztes_forrasai(const Fugges& f, const Lepes& l,
                                         uint32_t oszlopok) {
  std::vector<uint32_t> honnan(oszlopok, UINT32_MAX);
  // Going backwards lets the first component write last and win. With components {0,1} and {1,2}
  // and rows 4 and 7, columns 1 and 2 get 7, then 0 and 1 get 4, giving 4, 4, 7. A column in no
  // component keeps UINT32_MAX.
  for (size_t i = f.osszetevok.size(); i-- > 0;) {
    for (uint32_t p : f.osszetevok[i]) honnan[p] = l.sorok[i];
  }
  return honnan;
}

void Naplo::Indul(const Tabla& kezdo) {
  tart_ = Lepesezheto(kezdo);
  if (tart_) m_.kezdo = kezdo;
}

// tart_ is left as it stands; the next Indul sets it anew.
void Naplo::Elvet() {
  m_.kezdo = Tabla();
  m_.lepesek.clear();
  m_.lepesszam = 0;
}

bool Lepesezheto(const Tabla& t) {
  // Widened to 64 bits before multiplying, so a large tableau cannot wrap round to a small
  // product.
  return t.sorok <= kLegtobbSor &&
         uint64_t{t.sorok} * t.oszlopok <= kLegtobbLepesCella;
}

void Lepeseket_tart(Magyarazat& m) {
  m.lepesekkel =
      !m.elmeletbol && Lepesezheto(m.vegso) && m.lepesek.size() == m.lepesszam;
  m.racs = m.lepesekkel && m.vegso.oszlopok <= kLegtobbRacsOszlop;
  if (!m.lepesekkel) {
    m.kezdo = Tabla();
    m.lepesek.clear();
  }
}

// Needs m.tiszta_sor to be a row of the replayed grid. Steps are numbered from 1, so 0 means that
// no step was responsible.
void Adoi(Magyarazat& m) {
  const Tabla& t = m.kezdo;
  std::vector<std::vector<Kod>> racs(t.sorok, std::vector<Kod>(t.oszlopok));
  std::vector<std::vector<uint64_t>> ado(t.sorok,
                                         std::vector<uint64_t>(t.oszlopok, 0));
  for (uint32_t r = 0; r < t.sorok; ++r) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) racs[r][p] = t.Cella(r, p);
  }
  std::vector<uint64_t> hozzaado(t.sorok, 0);
  std::vector<char> sajat(t.oszlopok);
  for (size_t k = 0; k < m.lepesek.size(); ++k) {
    const Lepes& l = m.lepesek[k];
    if (!l.uj_sor_e) {
      // A step replaces the old symbol in the whole column, rows added by earlier steps included,
      // not just in the two rows that it names.
      for (uint32_t r = 0; r < racs.size(); ++r) {
        if (racs[r][l.oszlop] != l.regi) continue;
        racs[r][l.oszlop] = l.uj;
        if (l.uj == kA) ado[r][l.oszlop] = k + 1;
      }
      continue;
    }
    // For A->>B over A, B, C with rows 0 and 1, the new row takes A and B from row 0 and C from
    // row 1. A join takes each column from the row that Illesztes_forrasai gives.
    const Fugges& f = m.fuggesek[l.fugges];
    std::fill(sajat.begin(), sajat.end(), 0);
    for (uint32_t p : f.bal) sajat[p] = 1;
    for (uint32_t p : f.jobb) sajat[p] = 1;
    racs.emplace_back(t.oszlopok);
    // Each cell of an added row starts with this step's number; a later step that turns the cell
    // into kA overwrites it.
    ado.emplace_back(t.oszlopok, k + 1);
    hozzaado.push_back(k + 1);
    const std::vector<uint32_t> honnan =
        f.Illesztesi() ? Illesztes_forrasai(f, l, t.oszlopok)
                       : std::vector<uint32_t>();
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      const uint32_t r = f.Illesztesi() ? honnan[p]
                         : sajat[p]     ? l.elso
                                        : l.masik;
      racs.back()[p] = racs[r][p];
    }
  }
  m.adok = ado[m.tiszta_sor];
  m.hozzaado = hozzaado[m.tiszta_sor];
}
