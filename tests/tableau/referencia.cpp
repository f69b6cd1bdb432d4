/*
 * Chases a tableau whose cells are symbol texts, slowly and directly, to give verdicts a faster
 * chase can be compared with. Both deciders build their starting rows with Sor, let
 * Referencia_lancol change them in place, then read the answer off the cells. Attribute names
 * become column numbers by their position in be.Attributumok, and Csak_a tells the two kinds of
 * symbol apart by first letter alone.
 */
#include "tableau/referencia.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Callers index with the result unchecked, so each name in a component or dependency must occur in
// attributumok.
size_t Oszlopa(const Nevlista& attributumok, Nev nev) {
  for (size_t p = 0; p < attributumok.size(); ++p) {
    if (attributumok[p] == nev) return p;
  }
  return attributumok.size();  // the parser lets no such name through
}

bool Csak_a(const std::vector<std::string>& sor) {
  for (const auto& cella : sor) {
    if (cella[0] != 'a') return false;
  }
  return true;
}

// One row: the a-symbol where `a` says, row r's own b-symbol elsewhere.
std::vector<std::string> Sor(size_t r, const std::vector<bool>& a) {
  // Symbols count from 1, rows and columns from 0: r = 1 with a = {false, true, true} gives b2_1,
  // a__2, a__3.
  std::vector<std::string> sor;
  for (size_t p = 0; p < a.size(); ++p) {
    sor.push_back(a[p] ? "a__" + std::to_string(p + 1)
                       : "b" + std::to_string(r + 1) + "_" +
                             std::to_string(p + 1));
  }
  return sor;
}

}  // namespace

// Without components the tableau has no rows and the answer is false.
bool Referencia_vesztesegmentes(const Bemenet& be) {
  const Nevlista& attr = be.Attributumok;
  Referencia_tabla t;
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    std::vector<bool> a(attr.size());
    for (Nev nev : be.Felbontas[r]) a[Oszlopa(attr, nev)] = true;
    t.push_back(Sor(r, a));
  }
  // Stopping early is enough here, since equating never turns an a-symbol into a b-symbol. The
  // rows are still scanned afterwards, because an equating step can complete a row of a-symbols
  // without ending the chase.
  Referencia_lancol(be, t, true);
  for (const auto& sor : t) {
    if (Csak_a(sor)) return true;
  }
  return false;
}

bool Referencia_kovetkezik(const Bemenet& be, const std::vector<size_t>& x,
                           const std::vector<size_t>& y, bool tobbertekes) {
  const size_t n = be.Attributumok.size();
  std::vector<bool> a1(n, true), a2(n, false), balon(n), jobbon(n);
  for (size_t p : x) balon[p] = a2[p] = true;
  for (size_t p : y) jobbon[p] = true;
  // For X->>Y row 1 has a-symbols on X and Y only. With three columns, x = {0} and y = {1}, the
  // rows are a__1 a__2 b1_3 and a__1 b2_2 a__3, and the dependency follows when the chase can
  // combine them into a row of a-symbols.
  if (tobbertekes) {
    for (size_t p = 0; p < n; ++p) {
      a1[p] = balon[p] || jobbon[p];
      a2[p] = balon[p] || !jobbon[p];
    }
  }
  Referencia_tabla t = {Sor(0, a1), Sor(1, a2)};
  Referencia_lancol(be, t, tobbertekes);
  if (tobbertekes) {
    for (const auto& sor : t) {
      if (Csak_a(sor)) return true;
    }
    return false;
  }
  // The chase only appends rows and rewrites cells in place, so the two starting rows are still
  // rows 0 and 1. An X->Y question has to run to the fixpoint, as row 0 is all a-symbols from the
  // start.
  for (size_t p : y) {
    if (t[0][p] != t[1][p]) return false;
  }
  return true;
}

// Terminates because no step invents a symbol: equating leaves fewer of them, and only finitely
// many different rows can be made from those in each column.
void Referencia_lancol(const Bemenet& be, Referencia_tabla& t, bool csak_a_ig) {
  const Nevlista& attr = be.Attributumok;

  std::vector<std::vector<size_t>> bal, jobb;
  for (size_t d = 0; d < be.Fuggesek.Bal.size(); ++d) {
    bal.emplace_back();
    for (Nev x : be.Fuggesek.Bal[d]) bal.back().push_back(Oszlopa(attr, x));
    jobb.emplace_back();
    for (Nev y : be.Fuggesek.Jobb[d]) jobb.back().push_back(Oszlopa(attr, y));
  }

  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (size_t d = 0; d < bal.size(); ++d) {
      // Osszetevok may be shorter than Bal, hence the bound check. A non-empty entry marks a join
      // dependency.
      if (d < be.Fuggesek.Osszetevok.size() &&
          !be.Fuggesek.Osszetevok[d].empty()) {
        // Every choice of one row for each component that agrees where
        // the components share columns makes a row.
        std::vector<std::vector<size_t>> ossz;
        for (const Nevlista& o : be.Fuggesek.Osszetevok[d]) {
          ossz.emplace_back();
          for (Nev x : o) ossz.back().push_back(Oszlopa(attr, x));
        }
        // Fixed before rows are added, so new rows are first chosen in the next pass, which
        // valtozott brings about.
        const size_t n = t.size();
        std::vector<size_t> valaszt(ossz.size(), 0);
        for (;;) {
          std::vector<std::string> uj(attr.size());
          std::vector<bool> kesz(attr.size(), false);
          bool jo = true;
          for (size_t i = 0; i < ossz.size() && jo; ++i) {
            for (size_t p : ossz[i]) {
              const std::string& c = t[valaszt[i]][p];
              if (kesz[p] && uj[p] != c) jo = false;
              uj[p] = c;
              kesz[p] = true;
            }
          }
          if (jo && std::find(t.begin(), t.end(), uj) == t.end()) {
            t.push_back(uj);
            valtozott = true;
            if (csak_a_ig && Csak_a(uj)) return;
          }
          // Counts through the choices like an odometer: with n = 4 and two components, 3,0 is
          // followed by 0,1, and after 3,3 k reaches the end.
          size_t k = 0;
          while (k < valaszt.size() && ++valaszt[k] == n) valaszt[k++] = 0;
          if (k == valaszt.size()) break;
        }
        continue;
      }
      if (be.Fuggesek.Tobbertekes[d]) {
        // Every ordered pair agreeing on the left side makes a row: the
        // first one's symbols on the left and right side, the second's
        // elsewhere.
        std::vector<bool> sajat(attr.size(), false);
        for (size_t p : bal[d]) sajat[p] = true;
        for (size_t p : jobb[d]) sajat[p] = true;
        // Both loops reread t.size(), so rows added here are paired in the same pass. Pairing a
        // row with itself only gives that row again, which is not new.
        for (size_t i = 0; i < t.size(); ++i) {
          for (size_t j = 0; j < t.size(); ++j) {
            bool egyezik = true;
            for (size_t p : bal[d]) egyezik = egyezik && t[i][p] == t[j][p];
            if (!egyezik) continue;
            std::vector<std::string> uj = t[j];
            for (size_t p = 0; p < attr.size(); ++p) {
              if (sajat[p]) uj[p] = t[i][p];
            }
            if (std::find(t.begin(), t.end(), uj) == t.end()) {
              t.push_back(uj);
              valtozott = true;
              if (csak_a_ig && Csak_a(uj)) return;
            }
          }
        }
        continue;
      }
      for (size_t i = 0; i < t.size(); ++i) {
        for (size_t j = 0; j < t.size(); ++j) {
          bool egyezik = i != j;
          for (size_t p : bal[d]) egyezik = egyezik && t[i][p] == t[j][p];
          if (!egyezik) continue;
          for (size_t p : jobb[d]) {
            // Copies, since the loop below overwrites the very cells they come from. The whole
            // column is rewritten, as equal texts stand for one symbol: b1_3 and a__3 both become
            // a__3 everywhere, and of two b-symbols row i's stays.
            const std::string u = t[i][p], v = t[j][p];
            if (u == v) continue;
            const std::string uj = v[0] == 'a' ? v : u;
            for (auto& sor : t) {
              if (sor[p] == u || sor[p] == v) sor[p] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
}
