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
  std::vector<Fugges> fuggesek(2);
  fuggesek[0].bal = {0, 1};
  fuggesek[1].bal = {1};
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

// An entry made under symbols its row no longer holds must not answer. One
// column; rows 1..n are entered under symbols of their own, then row 0, the
// leader. Then rows 1..2n take the leader's symbol, as a chase step relabels
// them, and are looked up: only the leader's entry is live, so all must find
// row 0. Where the leader's slot was taken, an old entry lies on its probe
// path ahead of it; over the trials (each dependency hashes differently)
// that happens many times.
TEST(Kepviselok, AnEntryUnderOldSymbolsNeverAnswers) {
  const struct {
    const char* forma;
    uint32_t tol;  // the rows looked up: tol..tol+n-1
  } esetek[] = {
      {"rows with an old entry of their own", 1},
      {"rows never entered, past other rows' old entries", 401},
  };
  const uint32_t n = 400;
  const uint32_t probak = 30;
  for (const auto& e : esetek) {
    int rossz = 0, onmaga = 0;
    for (uint32_t d = 0; d < probak; ++d) {
      Tabla t;
      t.sorok = 2 * n + 1;
      t.oszlopok = 1;
      t.cellak.resize(t.sorok);
      for (uint32_t r = 0; r < t.sorok; ++r) t.At(r, 0) = {r + 1, r, 1};
      std::vector<Fugges> fuggesek(probak);
      for (Fugges& f : fuggesek) f.bal = {0};
      Kepviselok k(fuggesek, t);
      for (uint32_t r = 1; r <= n; ++r) ASSERT_EQ(k.Keres(d, r), r);
      ASSERT_EQ(k.Keres(d, 0), 0u);
      for (uint32_t r = 1; r < t.sorok; ++r) t.At(r, 0).kod = t.Cella(0, 0);
      for (uint32_t r = e.tol; r < e.tol + n; ++r) {
        const uint32_t s = k.Keres(d, r);
        rossz += s != 0;
        onmaga += s == r;
      }
    }
    EXPECT_EQ(rossz, 0) << e.forma << ": " << onmaga << " found themselves";
  }
}

}  // namespace
