#include "tableau/kepviselok.h"

#include <gtest/gtest.h>

#include <string>

#include "seged.h"

namespace {

// Rows 0..n-1 hold A only, so their symbols in A,B differ; rows n..2n-1 hold
// A and B and agree. Many groups make the table grow several times.
TEST(Kepviselok, FindsTheRowStandingForEachGroupAcrossGrowth) {
  const uint32_t n = 3000;
  std::string szoveg;
  for (uint32_t i = 0; i < n; ++i) szoveg += "A\n";
  for (uint32_t i = 0; i < n; ++i) szoveg += "A,B\n";
  auto ez = Elemez_szoveg(szoveg);
  Tabla t;
  Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
  const std::vector<Fugges> fuggesek = {{{0, 1}, {}}, {{1}, {}}};
  Kepviselok k(fuggesek, t);
  for (int kor = 0; kor < 2; ++kor) {
    for (uint32_t r = 0; r < 2 * n; ++r) {
      EXPECT_EQ(k.Keres(0, r), r < n ? r : n)
          << "row " << r << " round " << kor;
    }
  }
  // The other dependency has groups of its own.
  EXPECT_EQ(k.Keres(1, 2 * n - 1), 2 * n - 1);
  EXPECT_EQ(k.Keres(1, n), 2 * n - 1);
}

}  // namespace
