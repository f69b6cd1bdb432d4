#include "tableau/referencia.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "run/futtatas.h"
#include "seged.h"

namespace {

struct Meretek {
  int nevek, komponensek, komponens_hossz, fuggesek, bal_hossz;
};

// A random input over up to `m.nevek` of the names A, B, ...: components,
// then dependencies.
std::string Veletlen_bemenet(std::mt19937& gen, const Meretek& m) {
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  const int nevek = szam(1, m.nevek);
  auto oldal = [&](int db) {
    std::string s;
    for (int i = 0; i < db; ++i) {
      if (i > 0) s += ",";
      s += static_cast<char>('A' + szam(0, nevek - 1));
    }
    return s;
  };
  std::string szoveg;
  const int komponensek = szam(1, m.komponensek);
  for (int i = 0; i < komponensek; ++i) {
    szoveg += oldal(szam(1, m.komponens_hossz)) + "\n";
  }
  szoveg += "\n";
  const int fuggesek = szam(0, m.fuggesek);
  for (int i = 0; i < fuggesek; ++i) {
    szoveg += oldal(szam(1, m.bal_hossz)) + "->" + oldal(szam(1, 2)) + "\n";
  }
  return szoveg;
}

TEST(Referencia, ChaseAgreesWithTheNaiveChaseOnRandomInputs) {
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{5, 6, 3, 6, 2}, 5000},
      // Many rows and long left sides: groups merge into large ones and the
      // table of agreeing rows has to grow.
      {{12, 40, 4, 40, 3}, 60},
  };
  std::mt19937 gen(20261216);
  for (const auto& e : esetek) {
    int vesztesegmentes = 0, elemzett = 0;
    for (int i = 0; i < e.db; ++i) {
      auto ez = Elemez_szoveg(Veletlen_bemenet(gen, e.meretek));
      if (!ez->ok) continue;  // a dependency name no component holds
      const bool vart = Referencia_vesztesegmentes(ez->be);
      vesztesegmentes += vart;
      ++elemzett;
      ASSERT_EQ(Vesztesegmentes_e(ez->be), vart) << ez->szoveg;
    }
    // Both verdicts must occur often, or the comparison says little.
    EXPECT_GT(vesztesegmentes, elemzett / 10) << e.meretek.komponensek;
    EXPECT_LT(vesztesegmentes, elemzett * 9 / 10) << e.meretek.komponensek;
  }
}

}  // namespace
