#include "tableau/ellenpelda.h"

#include <gtest/gtest.h>

#include <random>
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
