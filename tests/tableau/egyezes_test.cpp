/*
 * Tests the steps that find agreeing rows in a tableau and make their symbols equal. Van_e_egyezo
 * lists the rows of one column that share a symbol, Multi_Van_e_egyezo intersects such lists,
 * Csoportosit groups rows over several columns, and Beallit equates the symbols of a row list. The
 * first three work on plain columns or lists; Beallit needs a table built by Felepit, which it
 * changes in place.
 */
#include "tableau/egyezes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seged.h"

namespace {

using Szavak = std::vector<std::string>;

// 'a__1' is code 0, 'b3_1' is code 3; letters stand for distinct symbols.
Oszlop Kodok(const Szavak& szimbolumok) {
  Oszlop ki;
  for (const std::string& s : szimbolumok) {
    if (s[0] == 'a') {
      ki.push_back(kA);
    } else if (s[0] == 'b') {
      // stoul stops at the underscore, so "b3_1" gives 3.
      ki.push_back(std::stoul(s.substr(1)));
    } else {
      // The offset keeps letters clear of the small b numbers used here: 'x' is 120 and becomes
      // 220.
      ki.push_back(100 + s[0]);
    }
  }
  return ki;
}

std::string Felirat(const Szavak& s) {
  std::string ki;
  for (const auto& x : s) ki += x + " ";
  return ki;
}

TEST(VanEEgyezo, ListsRowsWhoseSymbolIsShared) {
  const struct {
    Szavak oszlop;
    Sorlista egyezok;
  } esetek[] = {
      {{"x", "y", "x", "y"}, {0, 2, 1, 3}},
      {{"x", "x", "y", "y"}, {0, 1, 2, 3}},
      {{"b1_1", "b2_1", "b1_1"}, {0, 2}},
      {{"b1_1", "b2_1", "b3_1"}, {}},
      {{"a__1"}, {}},
      {{}, {}},
      {{"a__1", "a__1", "b3_1", "b3_1"}, {0, 1, 2, 3}},
      {{"y", "x", "z", "x", "y", "x"}, {0, 4, 1, 3, 5}},
  };
  // Rows come out symbol by symbol, in the order the symbols first appear. For y,x,z,x,y,x that is
  // 0,4 for y, then 1,3,5 for x; row 2 is left out because z occurs once.
  for (const auto& e : esetek) {
    Sorlista egyezok;
    Van_e_egyezo(Kodok(e.oszlop), egyezok);
    EXPECT_EQ(egyezok, e.egyezok) << Felirat(e.oszlop);
  }
}

TEST(MultiVanEEgyezo, IntersectsInTheFirstListsOrder) {
  const struct {
    std::vector<Sorlista> listak;
    Sorlista kozos;
  } esetek[] = {
      {{{0, 2, 1, 3}, {1, 3}}, {1, 3}},
      {{{0, 2, 1}, {1, 2}}, {2, 1}},
      {{{0, 1, 2, 3}, {0, 2, 1, 3}}, {0, 1, 2, 3}},
      {{{1, 1, 2}}, {1, 2}},
      {{}, {}},
      {{{3, 1}, {1, 3, 3}, {5, 1}}, {1}},
      {{{0, 1}, {}}, {}},
      {{{4, 4}, {4}}, {4}},
  };
  // A row repeated in the first list comes out once: {1,1,2} gives {1,2}. No lists at all give an
  // empty result.
  for (const auto& e : esetek) {
    Sorlista kozos;
    Multi_Van_e_egyezo(e.listak, kozos);
    EXPECT_EQ(kozos, e.kozos) << "first list of " << e.listak.size();
  }
}

TEST(Csoportosit, GroupsRowsByTheirWholeTupleOfSymbols) {
  const struct {
    std::vector<Szavak> oszlopok;
    Sorlista sorok;
    std::vector<Sorlista> csoportok;
  } esetek[] = {
      // Rows agree column by column, but no two on both columns.
      {{{"x", "x", "y", "y"}, {"u", "v", "u", "v"}},
       {0, 1, 2, 3},
       {{0}, {1}, {2}, {3}}},
      {{{"x", "x", "y", "y"}, {"u", "u", "u", "u"}},
       {0, 1, 2, 3},
       {{0, 1}, {2, 3}}},
      {{{"x", "y", "x", "y"}}, {3, 2, 1, 0}, {{3, 1}, {2, 0}}},
      {{{"x", "y", "x"}}, {}, {}},
      {{}, {0, 1}, {{0, 1}}},
  };
  // Groups follow the order of `sorok`, not the row numbers: 3,2,1,0 over x,y,x,y gives {3,1},
  // then {2,0}. With no columns all rows agree, so they form one group.
  for (const auto& e : esetek) {
    std::vector<Oszlop> oszlopok;
    for (const Szavak& o : e.oszlopok) oszlopok.push_back(Kodok(o));
    std::vector<Sorlista> csoportok;
    Csoportosit(oszlopok, e.sorok, csoportok);
    EXPECT_EQ(csoportok, e.csoportok)
        << e.oszlopok.size() << " columns, " << e.sorok.size() << " rows";
  }
}

// Equates in column B of the tableau of `komponensek`, one row list after
// another, and returns column B as texts.
TEST(Beallit, EquatesSymbolsAcrossTheWholeColumn) {
  const struct {
    std::string komponensek;
    std::vector<Sorlista> lepesek;
    Szavak oszlop;
  } esetek[] = {
      {"A,B\nA\nA\n", {{1, 2}}, {"a__2", "b2_2", "b2_2"}},
      {"A,B\nA\nA\n", {{0, 2}}, {"a__2", "b2_2", "a__2"}},
      {"A,B\nA\nA\n", {{2, 1}}, {"a__2", "b3_2", "b3_2"}},
      {"A,B\nA\nA\n", {{}}, {"a__2", "b2_2", "b3_2"}},
      {"A\nA\nA\nA,B\n", {{0, 1, 2, 3}}, {"a__2", "a__2", "a__2", "a__2"}},
      // A replaced symbol changes in rows outside the list too.
      {"A,B\nA\nA\n", {{1, 2}, {0, 1}}, {"a__2", "a__2", "a__2"}},
      {"A\nA\nA\nA\nB\n",
       {{0, 1}, {2, 3}, {3, 0}},
       {"b3_2", "b3_2", "b3_2", "b3_2", "a__2"}},
      // The symbol that more rows hold stays.
      {"A\nA\nA\nA\nB\n",
       {{1, 2}, {3, 1}},
       {"b1_2", "b2_2", "b2_2", "b2_2", "a__2"}},
  };
  // An a-symbol wins whatever the counts; otherwise the more frequent symbol stays, and on a tie
  // that of the first row listed. In the case {0,1}, {2,3}, {3,0}, b1 and b3 hold two rows each at
  // the last step, and row 3 comes first, so b3 stays.
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.komponensek);
    Tabla t;
    Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
    Sorlista erintett;
    for (const Sorlista& sorok : e.lepesek) Beallit(t, 1, sorok, erintett);
    Szavak oszlop;
    for (uint32_t r = 0; r < t.sorok; ++r) {
      // Column index 1 is B and is written as 2 in the texts, hence "a__2".
      oszlop.push_back(Szimbolum(t.Cella(r, 1), 1));
    }
    EXPECT_EQ(oszlop, e.oszlop) << e.komponensek << e.lepesek.size();
  }
}

TEST(Beallit, ReportsTheRowsWhoseAgreementChanged) {
  auto ez = Elemez_szoveg("A\nA\nA\nA\nB\n");
  Tabla t;
  Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
  const struct {
    Sorlista sorok, erintett;
    uint32_t tiszta;
  } lepesek[] = {
      {{2, 3}, {3, 2}, 0},        // row 2 now shares b3_2
      {{1, 2}, {1}, 0},           // row 1 joins; b3_2 was shared already
      {{3, 4}, {3, 2, 1, 4}, 3},  // the a-symbol was row 4's alone
      {{0, 4}, {0}, 4},
  };
  // The steps build on one another in the same table, so their order matters. A row is reported if
  // its symbol changed, or if it kept a symbol that it alone had held.
  for (const auto& l : lepesek) {
    Sorlista erintett;
    Beallit(t, 1, l.sorok, erintett);
    EXPECT_EQ(erintett, l.erintett) << l.sorok[0] << "," << l.sorok[1];
    EXPECT_EQ(t.tiszta_sorok, l.tiszta) << l.sorok[0] << "," << l.sorok[1];
  }
  // All five rows now hold the a-symbol in column B, yet tiszta_sorok is 4: row 4 comes from
  // component B and lacks the a-symbol in column A.
  EXPECT_EQ(t.Meret(1, kA), 5u);
}

}  // namespace
