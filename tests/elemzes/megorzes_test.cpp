/*
 * Checks which FDs a decomposition no longer preserves, given as zero-based positions in the
 * input's dependency list. Two tests parse a text, turn its component names into column indices
 * and call Nem_megorzottek directly. The last goes through Magyaraz_tartalmat instead and reads
 * the list from its result.
 */
#include "elemzes/megorzes.h"

#include <gtest/gtest.h>

#include <string>

#include "explain/magyarazat.h"
#include "seged.h"

namespace {

// Index's result is dereferenced unchecked, so every component name must be among be.Attributumok.
std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be) {
  std::vector<std::vector<uint32_t>> ki;
  for (const Nevlista& k : be.Felbontas) {
    ki.emplace_back();
    for (Nev nev : k) ki.back().push_back(*Index(be.Attributumok, nev));
  }
  return ki;
}

TEST(NemMegorzottek, ListsTheDependenciesTheProjectionsLose) {
  // In the third case B gives nothing new within {A,B}, so B->C, at position 1, is lost.
  const struct {
    std::string szoveg;
    std::vector<uint32_t> nem_megorzott;
  } esetek[] = {
      {"A,B\nB,C\n\nA->B\nB->C\n", {}},
      {"A,B\nB,C\n\nA->C\n", {0}},
      {"A,B\nA,C\n\nA->B\nB->C\n", {1}},
      // Z grows through three components: A gives B, B gives C, C gives D.
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n", {}},
      {"A,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n", {2}},
      {"A,B\n\nA,B\nB->B\n", {}},
      {"A\nB\n\nA->B\nB->A\n", {0, 1}},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    ASSERT_TRUE(ez->ok) << e.szoveg;
    std::vector<uint32_t> nem;
    EXPECT_TRUE(
        Nem_megorzottek(Komponensek(ez->be), ez->be.Attributumok.size(),
                        Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek),
                        nullptr, 1 << 20, nem))
        << e.szoveg;
    EXPECT_EQ(nem, e.nem_megorzott) << e.szoveg;
  }
}

TEST(NemMegorzottek, GivesUpBeyondItsBudget) {
  auto ez = Elemez_szoveg("A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n");
  std::vector<uint32_t> nem;
  // The same schema succeeds above with 1 << 20, so it is the budget of 10 that makes this call
  // return false.
  EXPECT_FALSE(Nem_megorzottek(Komponensek(ez->be), ez->be.Attributumok.size(),
                               Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek),
                               nullptr, 10, nem));
}

// With MVDs the closures are those of every FD that follows: A->>B and C->B
// give A->B within {A,B}, which preserves A,C->B; the FDs alone do not.
TEST(NemMegorzottek, TakesTheFdsThatFollowWithMvds) {
  // Positions count the MVD too: in the first case C->B is 1 and A,C->B is 2. Without the MVD both
  // FDs are lost, now at 0 and 1.
  const struct {
    std::string szoveg;
    std::vector<uint32_t> nem_megorzott;
  } esetek[] = {
      {"A,B\nA,C\n\nA->>B\nC->B\nA,C->B\n", {1}},
      {"A,B\nA,C\nB,C\n\nA->>B\nC->B\nA,C->B\n", {}},
      {"A,B\nA,C\n\nC->B\nA,C->B\n", {0, 1}},
  };
  for (const auto& e : esetek) {
    Magyarazat m;
    m.be.tartalom = e.szoveg;
    std::string hiba;
    ASSERT_EQ(Magyaraz_tartalmat("in.txt", m, hiba), 0) << hiba;
    EXPECT_EQ(m.nem_megorzott, e.nem_megorzott) << e.szoveg;
  }
}

}  // namespace
