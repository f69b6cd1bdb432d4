#include "tableau/referencia.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "run/futtatas.h"
#include "seged.h"

namespace {

// A random input over the names A..E: components, then dependencies.
std::string Veletlen_bemenet(std::mt19937& gen) {
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  const int nevek = szam(1, 5);
  auto oldal = [&](int db) {
    std::string s;
    for (int i = 0; i < db; ++i) {
      if (i > 0) s += ",";
      s += static_cast<char>('A' + szam(0, nevek - 1));
    }
    return s;
  };
  std::string szoveg;
  const int komponensek = szam(1, 6);
  for (int i = 0; i < komponensek; ++i) szoveg += oldal(szam(1, 3)) + "\n";
  szoveg += "\n";
  const int fuggesek = szam(0, 6);
  for (int i = 0; i < fuggesek; ++i) {
    szoveg += oldal(szam(1, 2)) + "->" + oldal(szam(1, 2)) + "\n";
  }
  return szoveg;
}

TEST(Referencia, ChaseAgreesWithTheNaiveChaseOnRandomInputs) {
  std::mt19937 gen(20261216);
  int vesztesegmentes = 0;
  for (int i = 0; i < 5000; ++i) {
    auto ez = Elemez_szoveg(Veletlen_bemenet(gen));
    if (!ez->ok) continue;  // a dependency name no component holds
    const bool vart = Referencia_vesztesegmentes(ez->be);
    vesztesegmentes += vart;
    ASSERT_EQ(Vesztesegmentes_e(ez->be), vart) << ez->szoveg;
  }
  // Both verdicts must occur often, or the comparison says little.
  EXPECT_GT(vesztesegmentes, 500);
  EXPECT_LT(vesztesegmentes, 4500);
}

}  // namespace
