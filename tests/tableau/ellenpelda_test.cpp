#include "tableau/ellenpelda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "seged.h"
#include "tableau/lancolas.h"

namespace {

TEST(EllenpeldaE, AcceptsOnlyTableausThatRefuteTheJoin) {
  const struct {
    std::string szoveg;
    bool lancolva;     // checked after the chase, or as built
    std::string hiba;  // empty: a counterexample
  } esetek[] = {
      {"A,B\nC,D\n\nA->C\n", true, ""},
      {"A,B\nB\nC\nC\n\nC->B\nB->C\n", true, ""},
      {"A,B\nA,C\nC,D\nB,D\n\nA->C\nA->D\nD->A\n", true, ""},
      {"A,B\nB,C\n\nA->C\n", false, ""},
      // Rows 1 and 2 agree on B but not on C.
      {"A,B\nB,C\n\nB->C\n", false,
       "dependency 1 fails: rows 1 and 2 agree on its left side but not in "
       "column 3"},
      {"A\nC\nA,B\n\nC->A\nA->B\n", false,
       "dependency 2 fails: rows 1 and 3 agree on its left side but not in "
       "column 2"},
      {"A,B,C\nA\n", false, "row 1 holds only a-symbols"},
      {"A,C\nA,B\n\nA->B\n", true, "row 1 holds only a-symbols"},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    ASSERT_TRUE(ez->ok) << e.szoveg;
    const auto fuggesek = Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek);
    Tabla t;
    Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
    if (e.lancolva) Lancol(fuggesek, t);
    std::string hiba;
    EXPECT_EQ(Ellenpelda_e(t, fuggesek, hiba), e.hiba.empty()) << e.szoveg;
    EXPECT_EQ(hiba, e.hiba) << e.szoveg;
  }
}

// Two rows that differ on D, under random FDs and MVDs: the linear check
// for two rows says what the general one says. Wide enough that the
// columns outside X and Y are often empty of D, and often not.
TEST(KetSorbanTeljesulnek, AgreesWithTheGeneralCheck) {
  std::mt19937 g(20261218);
  for (int eset = 0; eset < 3000; ++eset) {
    const uint32_t n = 2 + g() % 40;
    std::vector<uint32_t> kulonbozo;
    const uint32_t suru = 1 + g() % 4;
    for (uint32_t p = 0; p < n; ++p) {
      if (g() % 8 < suru) kulonbozo.push_back(p);
    }
    Tabla r;
    Ket_soros(kulonbozo, n, r);
    std::vector<Fugges> fuggesek(1 + g() % 6);
    for (Fugges& f : fuggesek) {
      f.tobbertekes = g() % 2;
      for (uint32_t p = 0; p < n; ++p) {
        const uint32_t k = g() % 16;
        if (k < 1) f.bal.push_back(p);
        if (k >= 1 && k < 1 + g() % 8) f.jobb.push_back(p);
      }
      if (g() % 4 == 0 && !f.jobb.empty()) f.jobb.push_back(f.jobb[0]);
    }
    std::string egyik, masik;
    EXPECT_EQ(Ket_sorban_teljesulnek(r, fuggesek, egyik),
              Teljesulnek(r, fuggesek, masik))
        << "case " << eset << ": " << n << " columns; " << egyik << " / "
        << masik;
  }
}

}  // namespace

namespace {

// The join of a lossy final tableau's projections, against the naive join
// of the test: every combination of one projected row per component that
// agrees on the shared columns. The rows r lacks are marked, the all-a row
// among them; r's own rows come first.
TEST(Vetuletek_illesztve, AgreesWithTheNaiveJoin) {
  std::mt19937 gen(3715);
  int vesztes = 0;
  for (int i = 0; i < 300; ++i) {
    std::string szoveg;
    const int n = std::uniform_int_distribution<int>(2, 5)(gen);
    const int k = std::uniform_int_distribution<int>(2, 4)(gen);
    // Each column in some component: column p in component p mod k.
    for (int r = 0; r < k; ++r) {
      std::string sor;
      for (int p = 0; p < n; ++p) {
        if (std::uniform_int_distribution<int>(0, 2)(gen) == 0 || p % k == r) {
          sor += (sor.empty() ? "" : ",") + std::string(1, 'A' + p);
        }
      }
      szoveg += (sor.empty() ? "A" : sor) + "\n";
    }
    szoveg += "\n";
    const int d = std::uniform_int_distribution<int>(0, 3)(gen);
    for (int j = 0; j < d; ++j) {
      const int a = std::uniform_int_distribution<int>(0, n - 1)(gen);
      const int b = std::uniform_int_distribution<int>(0, n - 1)(gen);
      szoveg += std::string(1, 'A' + a) + "->" + std::string(1, 'A' + b) + "\n";
    }
    auto ez = Elemez_szoveg(szoveg);
    ASSERT_TRUE(ez->ok) << szoveg;
    const Bemenet& be = ez->be;
    const auto fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
    Tabla t;
    Felepit(be.Attributumok, be.Felbontas, t);
    Lancol(fuggesek, t);
    std::string hiba;
    if (!Ellenpelda_e(t, fuggesek, hiba)) continue;
    ++vesztes;
    std::vector<std::vector<uint32_t>> komponensek;
    for (const Nevlista& c : be.Felbontas) {
      komponensek.emplace_back();
      for (Nev nev : c)
        komponensek.back().push_back(*Index(be.Attributumok, nev));
    }
    Vetuletek_illesztese v;
    Vetuletek_illesztve(t, komponensek, v);
    // The naive join: every choice of one row of r per component.
    std::set<std::vector<Kod>> naiv;
    const uint32_t C = t.oszlopok, R = t.sorok;
    std::vector<uint32_t> valasztas(komponensek.size(), 0);
    for (;;) {
      std::vector<Kod> sor(C, ~Kod{0});
      bool jo = true;
      for (size_t c = 0; c < komponensek.size() && jo; ++c) {
        for (uint32_t p : komponensek[c]) {
          const Kod k = t.Cella(valasztas[c], p);
          if (sor[p] != ~Kod{0} && sor[p] != k) jo = false;
          sor[p] = k;
        }
      }
      if (jo) naiv.insert(sor);
      size_t c = 0;
      while (c < valasztas.size() && ++valasztas[c] == R) valasztas[c++] = 0;
      if (c == valasztas.size()) break;
    }
    std::set<std::vector<Kod>> r_sorai;
    for (uint32_t s = 0; s < R; ++s) {
      std::vector<Kod> sor;
      for (uint32_t p = 0; p < C; ++p) sor.push_back(t.Cella(s, p));
      r_sorai.insert(sor);
    }
    EXPECT_EQ(v.meret, naiv.size()) << szoveg;
    EXPECT_EQ(v.kifer, naiv.size() <= Vetuletek_illesztese::kLegtobbListazott)
        << szoveg;
    if (!v.kifer) continue;
    EXPECT_EQ(std::set<std::vector<Kod>>(v.sorok.begin(), v.sorok.end()), naiv)
        << szoveg;
    bool csupa_a = false;
    for (size_t s = 0; s < v.sorok.size(); ++s) {
      EXPECT_EQ(v.r_nelkul[s] != 0, r_sorai.count(v.sorok[s]) == 0) << szoveg;
      if (s > 0) {
        EXPECT_FALSE(v.r_nelkul[s - 1] && !v.r_nelkul[s]) << szoveg;
      }
      csupa_a = csupa_a || (v.r_nelkul[s] &&
                            std::all_of(v.sorok[s].begin(), v.sorok[s].end(),
                                        [](Kod k) { return k == kA; }));
    }
    EXPECT_TRUE(csupa_a) << szoveg;
    for (size_t c = 0; c < komponensek.size(); ++c) {
      std::set<std::vector<Kod>> vart;
      std::vector<uint32_t> o = komponensek[c];
      std::sort(o.begin(), o.end());
      o.erase(std::unique(o.begin(), o.end()), o.end());
      for (uint32_t s = 0; s < R; ++s) {
        std::vector<Kod> sor;
        for (uint32_t p : o) sor.push_back(t.Cella(s, p));
        vart.insert(sor);
      }
      EXPECT_EQ(std::set<std::vector<Kod>>(v.vetuletek[c].begin(),
                                           v.vetuletek[c].end()),
                vart)
          << szoveg;
      EXPECT_EQ(v.vetuletek[c].size(), vart.size()) << szoveg;
    }
  }
  EXPECT_GT(vesztes, 50);
}

}  // namespace
