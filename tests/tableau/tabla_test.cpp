/*
 * Checks the starting tableau that Felepit builds from parsed text. Each test fills an empty Tabla
 * and compares its cells as the texts Szimbolum gives, so the expected values can be read as
 * symbols rather than codes.
 */
#include "tableau/tabla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seged.h"

namespace {

using Racs = std::vector<std::vector<std::string>>;

// The tableau's rows as symbol texts.
Racs Szovegesen(const Tabla& t) {
  Racs ki(t.sorok);
  for (uint32_t r = 0; r < t.sorok; ++r) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      ki[r].push_back(Szimbolum(t.Cella(r, p), p));
    }
  }
  return ki;
}

// tiszta_sorok is expected to count the rows of a-symbols only. A name repeated in a component, as
// in B,A,B, adds no column, and an empty text gives no rows.
TEST(Felepit, GivesAttributesTheirASymbolAndTheRestBSymbols) {
  const struct {
    std::string szoveg;
    Racs sorok;
    uint32_t tiszta;
  } esetek[] = {
      {"A,B\nB,C\n", {{"a__1", "a__2", "b1_3"}, {"b2_1", "a__2", "a__3"}}, 0},
      {"A,B,C\nA\n", {{"a__1", "a__2", "a__3"}, {"a__1", "b2_2", "b2_3"}}, 1},
      {"B,A,B\n", {{"a__1", "a__2"}}, 1},
      {"", {}, 0},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    Tabla t;
    Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
    EXPECT_EQ(Szovegesen(t), e.sorok) << e.szoveg;
    EXPECT_EQ(t.tiszta_sorok, e.tiszta) << e.szoveg;
  }
}

TEST(Felepit, NumbersGrowToSeveralDigits) {
  // Eleven components over twelve attributes A01..A12.
  std::string szoveg;
  // The leading zero makes name order and order of appearance the same, so A02 is column 1 by
  // either.
  for (int r = 1; r <= 11; ++r) {
    szoveg += "A" + std::string(r < 10 ? "0" : "") + std::to_string(r) + "\n";
  }
  szoveg += "A12\n";
  auto ez = Elemez_szoveg(szoveg);
  Tabla t;
  Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
  ASSERT_EQ(t.sorok, 12u);
  // Row 9 holds only A10, so its cell under A02 is a b-symbol with a two-digit row number.
  EXPECT_EQ(Szimbolum(t.Cella(9, 1), 1), "b10_2");
  EXPECT_EQ(Szimbolum(t.Cella(11, 11), 11), "a__12");
  EXPECT_EQ(Szimbolum(t.Cella(2, 10), 10), "b3_11");
}

}  // namespace
