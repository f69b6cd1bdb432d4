#include "tableau/ellenpelda.h"

#include <algorithm>
#include <map>
#include <memory>

#include "kozos/uzenet.h"
#include "tableau/bovulo_tabla.h"
#include "tableau/illesztes.h"
#include "tableau/tobbertekes.h"

namespace {

// A join dependency holds in r when the join of r's projections onto its
// components adds no row; on failure names the rows that join into a
// missing one.
bool Illesztesi_teljesul(const Bovulo_tabla& t, const Fugges& f, size_t d,
                         std::string& hiba) {
  std::vector<Illesztett_sor> illesztett;
  uint64_t munka = 0;
  if (!Illeszt(t, f.osszetevok, kLancSor, illesztett, munka)) {
    hiba = Kitolt(_("dependency {1} could not be checked: the join of the "
                    "projections passes {2} rows"),
                  {std::to_string(d + 1), std::to_string(kLancSor)});
    return false;
  }
  Bovulo_tabla b = t;
  Vetuletek sorok;
  sorok.Uj(nullptr);
  for (uint32_t r = 0; r < b.sorok; ++r) sorok.Bevesz(b, r);
  for (const Illesztett_sor& s : illesztett) {
    b.cellak.insert(b.cellak.end(), s.cellak.begin(), s.cellak.end());
    ++b.sorok;
    const bool van = sorok.Keres(b, b.sorok - 1) != Vetuletek::kNincs;
    --b.sorok;
    if (!van) {
      std::vector<uint64_t> forras;
      for (uint32_t r : s.forras) forras.push_back(r + 1);
      hiba = Kitolt(_("dependency {1} fails: rows {2} join into a row that "
                      "is missing"),
                    {std::to_string(d + 1), Sorok_listaja(forras)});
      return false;
    }
    b.cellak.resize(b.cellak.size() - b.oszlopok);
  }
  return true;
}

std::string Nem_teljesul_mvd(size_t d, uint32_t elso, uint32_t masik) {
  return Kitolt(_("dependency {1} fails: rows {2} and {3} agree on its "
                  "left side but the row it makes of them is missing"),
                {std::to_string(d + 1), std::to_string(elso + 1),
                 std::to_string(masik + 1)});
}

// MVD X->>Y holds in r when each group of rows agreeing on X holds every
// right-hand part with every other part: when its distinct rows number the
// product of its distinct parts. Rows are found by hashing their codes, in
// one table per part. On failure names the row that is missing by the two
// that make it.
bool Tobbertekes_teljesul(const Bovulo_tabla& t, const Fugges& f, size_t d,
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
  if (bal_jobb.size() == f.bal.size() || tobbi.empty()) return true;
  // The other parts keyed with X, so that each group counts its own.
  std::vector<uint32_t> bal_tobbi = f.bal;
  bal_tobbi.insert(bal_tobbi.end(), tobbi.begin(), tobbi.end());
  Vetuletek csoport, jobbak, tobbiek, sorok;
  csoport.Uj(&f.bal);
  jobbak.Uj(&bal_jobb);
  tobbiek.Uj(&bal_tobbi);
  sorok.Uj(nullptr);
  // Per group, by its first row: its distinct right parts, other parts and
  // rows.
  std::vector<uint32_t> elso(t.sorok), j_db(t.sorok, 0), m_db(t.sorok, 0),
      s_db(t.sorok, 0);
  for (uint32_t r = 0; r < t.sorok; ++r) {
    const uint32_t g = elso[r] = csoport.Bevesz(t, r);
    j_db[g] += jobbak.Bevesz(t, r) == r;
    m_db[g] += tobbiek.Bevesz(t, r) == r;
    s_db[g] += sorok.Bevesz(t, r) == r;
  }
  for (uint32_t g = 0; g < t.sorok; ++g) {
    if (elso[g] != g || uint64_t{j_db[g]} * m_db[g] == s_db[g]) continue;
    // A missing pair, found the slow way for the message.
    std::vector<uint32_t> tagok;
    for (uint32_t r = g; r < t.sorok; ++r) {
      if (elso[r] == g) tagok.push_back(r);
    }
    for (uint32_t a : tagok) {
      for (uint32_t b : tagok) {
        const bool van =
            std::any_of(tagok.begin(), tagok.end(), [&](uint32_t c) {
              for (uint32_t p : bal_jobb) {
                if (t.Cella(c, p) != t.Cella(a, p)) return false;
              }
              for (uint32_t p : tobbi) {
                if (t.Cella(c, p) != t.Cella(b, p)) return false;
              }
              return true;
            });
        if (!van) {
          hiba = Nem_teljesul_mvd(d, a, b);
          return false;
        }
      }
    }
  }
  return true;
}

// For each column that a left side reads, the rows whose symbol another row
// holds too: as a list and as a set.
struct Megosztott {
  std::vector<std::vector<uint32_t>> sorok;
  std::vector<std::vector<bool>> benne;
};

void Megosztottak(const Bovulo_tabla& t, const std::vector<Fugges>& fuggesek,
                  Megosztott& m) {
  m.sorok.assign(t.oszlopok, {});
  m.benne.assign(t.oszlopok, {});
  std::vector<uint32_t> db(size_t{t.sorok} + 1);
  for (const Fugges& f : fuggesek) {
    for (uint32_t p : f.bal) {
      if (!m.benne[p].empty() || t.sorok == 0) continue;
      std::fill(db.begin(), db.end(), 0);
      for (uint32_t r = 0; r < t.sorok; ++r) ++db[t.Cella(r, p)];
      m.benne[p].resize(t.sorok);
      for (uint32_t r = 0; r < t.sorok; ++r) {
        if (db[t.Cella(r, p)] < 2) continue;
        m.benne[p][r] = true;
        m.sorok[p].push_back(r);
      }
    }
  }
}

// The FDs with one left side hold when every group of rows agreeing on it
// agrees on each right side. Only rows whose symbol another row shares in
// every left-hand column can agree with another: those of the column with
// the fewest such rows, that the others hold too.
bool Fd_teljesul(const Bovulo_tabla& t, const std::vector<Fugges>& fuggesek,
                 const std::vector<uint32_t>& csoport, const Megosztott& m,
                 std::string& hiba) {
  const std::vector<uint32_t>& bal = fuggesek[csoport[0]].bal;
  // With no left side every row agrees with every other.
  std::vector<uint32_t> minden;
  const std::vector<uint32_t>* sorok = &minden;
  if (bal.empty()) {
    for (uint32_t r = 0; r < t.sorok; ++r) minden.push_back(r);
  } else {
    sorok = &m.sorok[bal[0]];
    for (uint32_t p : bal) {
      if (m.sorok[p].size() < sorok->size()) sorok = &m.sorok[p];
    }
  }
  // Each right-hand column once, with the first dependency that names it.
  std::vector<std::pair<uint32_t, uint32_t>> jobb;  // (column, dependency)
  std::vector<bool> volt(t.oszlopok);
  for (uint32_t d : csoport) {
    for (uint32_t y : fuggesek[d].jobb) {
      if (!volt[y]) volt[y] = true, jobb.emplace_back(y, d);
    }
  }
  Vetuletek v;
  v.Uj(&bal);
  for (uint32_t r : *sorok) {
    if (!std::all_of(bal.begin(), bal.end(),
                     [&](uint32_t p) { return m.benne[p][r]; })) {
      continue;
    }
    const uint32_t s = v.Bevesz(t, r);
    if (s == r) continue;
    for (const auto& [y, d] : jobb) {
      if (t.Cella(r, y) == t.Cella(s, y)) continue;
      hiba = Kitolt(_("dependency {1} fails: rows {2} and {3} agree on "
                      "its left side but not in column {4}"),
                    {std::to_string(d + 1), std::to_string(s + 1),
                     std::to_string(r + 1), std::to_string(y + 1)});
      return false;
    }
  }
  return true;
}

}  // namespace

// With D the columns where the rows differ, X->Y fails when X misses D and
// Y meets it; X->>Y fails when X misses D and both Y and the columns
// outside X and Y meet it, for then the row it makes is neither.
bool Ket_sorban_teljesulnek(const Tabla& r, const std::vector<Fugges>& fuggesek,
                            std::string& hiba) {
  std::vector<char> kulonbozik(r.oszlopok), latott(r.oszlopok, 0);
  uint32_t kulonbozok = 0;
  for (uint32_t p = 0; p < r.oszlopok; ++p) {
    kulonbozik[p] = r.Cella(0, p) != r.Cella(1, p);
    kulonbozok += kulonbozik[p];
  }
  std::unique_ptr<Bovulo_tabla> t;  // for a join dependency only
  for (size_t d = 0; d < fuggesek.size(); ++d) {
    const Fugges& f = fuggesek[d];
    if (f.Illesztesi()) {
      if (!t) t = std::make_unique<Bovulo_tabla>(Bovulova(r));
      if (!Illesztesi_teljesul(*t, f, d, hiba)) return false;
      continue;
    }
    if (std::any_of(f.bal.begin(), f.bal.end(),
                    [&](uint32_t p) { return kulonbozik[p]; })) {
      continue;
    }
    // The columns of D that Y holds, each once.
    uint32_t jobbban = 0, elso = r.oszlopok;
    for (uint32_t p : f.jobb) {
      if (!kulonbozik[p] || latott[p]) continue;
      latott[p] = 1;
      ++jobbban;
      elso = std::min(elso, p);
    }
    for (uint32_t p : f.jobb) latott[p] = 0;
    if (jobbban == 0) continue;
    if (!f.tobbertekes) {
      hiba =
          Kitolt(_("dependency {1} fails: rows {2} and {3} agree on "
                   "its left side but not in column {4}"),
                 {std::to_string(d + 1), "1", "2", std::to_string(elso + 1)});
      return false;
    }
    if (jobbban < kulonbozok) {
      hiba = Nem_teljesul_mvd(d, 0, 1);
      return false;
    }
  }
  return true;
}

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

void Ket_sorbol(const std::vector<bool>& a1, const std::vector<bool>& a2,
                Tabla& tabla) {
  Bovulo_tabla b;
  b.sorok = 2;
  b.oszlopok = a1.size();
  for (const std::vector<bool>* a : {&a1, &a2}) {
    const Kod sajat = a == &a1 ? 1 : 2;
    for (bool van : *a) b.cellak.push_back(van ? kA : sajat);
  }
  Tablava(b, tabla);
}

void Ket_soros(const std::vector<uint32_t>& kulonbozo, uint32_t oszlopok,
               Tabla& tabla) {
  std::vector<bool> masik(oszlopok, true);
  for (uint32_t p : kulonbozo) masik[p] = false;
  Ket_sorbol(std::vector<bool>(oszlopok, true), masik, tabla);
}

bool Ket_soros_ellenpelda_e(
    const Tabla& r, const std::vector<Fugges>& fuggesek,
    const std::vector<std::vector<uint32_t>>& komponensek, const Fugges& mvd,
    std::string& hiba) {
  if (r.sorok == 2 ? !Ket_sorban_teljesulnek(r, fuggesek, hiba)
                   : !Teljesulnek(r, fuggesek, hiba)) {
    return false;
  }
  std::vector<Kod> sor(r.oszlopok);
  for (uint32_t p = 0; p < r.oszlopok; ++p) sor[p] = r.Cella(1, p);
  for (const auto* oldal : {&mvd.bal, &mvd.jobb}) {
    for (uint32_t p : *oldal) sor[p] = r.Cella(0, p);
  }
  for (uint32_t s = 0; s < r.sorok; ++s) {
    bool ugyanaz = true;
    for (uint32_t p = 0; p < r.oszlopok; ++p) {
      ugyanaz = ugyanaz && r.Cella(s, p) == sor[p];
    }
    if (ugyanaz) {
      hiba = Kitolt(_("the joined row is row {1}"), {std::to_string(s + 1)});
      return false;
    }
  }
  for (size_t k = 0; k < komponensek.size(); ++k) {
    bool van = false;
    for (uint32_t s = 0; s < r.sorok && !van; ++s) {
      van = std::all_of(komponensek[k].begin(), komponensek[k].end(),
                        [&](uint32_t p) { return r.Cella(s, p) == sor[p]; });
    }
    if (!van) {
      hiba = Kitolt(_("no row agrees with the joined row on component {1}"),
                    {std::to_string(k + 1)});
      return false;
    }
  }
  return true;
}

bool Teljesulnek(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                 std::string& hiba) {
  const Bovulo_tabla t = Bovulova(tabla);
  // The FDs grouped by their left side as a set, each group checked over
  // one hash of the rows; groups and MVDs in the order of their first
  // dependency, so that the first failure is named.
  std::map<std::vector<uint32_t>, std::vector<uint32_t>> csoportok;
  std::vector<std::vector<uint32_t>*> sorrend(fuggesek.size(), nullptr);
  for (uint32_t d = 0; d < fuggesek.size(); ++d) {
    if (fuggesek[d].tobbertekes || fuggesek[d].Illesztesi()) continue;
    std::vector<uint32_t> bal = fuggesek[d].bal;
    std::sort(bal.begin(), bal.end());
    auto& cs = csoportok[bal];
    if (cs.empty()) sorrend[d] = &cs;
    cs.push_back(d);
  }
  Megosztott megosztott;
  Megosztottak(t, fuggesek, megosztott);
  for (size_t d = 0; d < fuggesek.size(); ++d) {
    if (fuggesek[d].Illesztesi()) {
      if (!Illesztesi_teljesul(t, fuggesek[d], d, hiba)) return false;
    } else if (fuggesek[d].tobbertekes) {
      if (!Tobbertekes_teljesul(t, fuggesek[d], d, hiba)) return false;
    } else if (sorrend[d] != nullptr) {
      if (!Fd_teljesul(t, fuggesek, *sorrend[d], megosztott, hiba)) {
        return false;
      }
    }
  }
  return true;
}

std::string Nem_ellenpelda(const std::string& ok) {
  return Kitolt(
      _("internal error: the final tableau is no counterexample: {1}"), {ok});
}

void Vetuletek_illesztve(const Tabla& r,
                         const std::vector<std::vector<uint32_t>>& komponensek,
                         Vetuletek_illesztese& ki) {
  ki = Vetuletek_illesztese();
  for (const std::vector<uint32_t>& k : komponensek) {
    std::vector<uint32_t> oszlopok = k;
    std::sort(oszlopok.begin(), oszlopok.end());
    oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()),
                   oszlopok.end());
    std::vector<std::vector<Kod>>& v = ki.vetuletek.emplace_back();
    std::map<std::vector<Kod>, bool> latott;
    for (uint32_t s = 0; s < r.sorok; ++s) {
      std::vector<Kod> sor;
      sor.reserve(oszlopok.size());
      for (uint32_t p : oszlopok) sor.push_back(r.Cella(s, p));
      if (latott.emplace(sor, true).second) v.push_back(std::move(sor));
    }
  }
  const Bovulo_tabla t = Bovulova(r);
  std::vector<Illesztett_sor> sorok;
  uint64_t munka = 0;
  if (!Illeszt(t, komponensek, Vetuletek_illesztese::kLegtobbSzamolt, sorok,
               munka)) {
    return;
  }
  // Illeszt's rows are the join's, r's own among them, each once.
  std::map<std::vector<Kod>, bool> egyszer;
  for (Illesztett_sor& s : sorok) egyszer.emplace(std::move(s.cellak), true);
  ki.meret = egyszer.size();
  ki.kifer = ki.meret <= Vetuletek_illesztese::kLegtobbListazott;
  if (!ki.kifer) return;
  // r's rows first, in its order; then the rows it lacks, the all-a row
  // first.
  for (uint32_t s = 0; s < r.sorok; ++s) {
    std::vector<Kod> sor(t.cellak.begin() + size_t{s} * t.oszlopok,
                         t.cellak.begin() + size_t{s + 1} * t.oszlopok);
    if (egyszer.erase(sor) == 0) continue;
    ki.sorok.push_back(std::move(sor));
    ki.r_nelkul.push_back(0);
  }
  std::vector<std::vector<Kod>> tobbi;
  tobbi.reserve(egyszer.size());
  for (auto& [sor, _] : egyszer) tobbi.push_back(sor);
  std::stable_sort(tobbi.begin(), tobbi.end(),
                   [](const std::vector<Kod>& a, const std::vector<Kod>& b) {
                     const auto csupa_a = [](const std::vector<Kod>& s) {
                       return std::all_of(s.begin(), s.end(),
                                          [](Kod k) { return k == kA; });
                     };
                     return csupa_a(a) && !csupa_a(b);
                   });
  for (std::vector<Kod>& sor : tobbi) {
    ki.sorok.push_back(std::move(sor));
    ki.r_nelkul.push_back(1);
  }
}
