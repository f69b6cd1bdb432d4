/*
 * Parses small inputs and compares the dependencies that Nem_megorzottek reports as lost with
 * lists worked out by hand. Komponensek and Oszlopokra first turn names into column numbers,
 * because the function under test takes columns. A second test checks that it returns false when
 * its budget is too small.
 */
#include "explain/megorzes.h"

#include <gtest/gtest.h>

#include <string>

#include "seged.h"

namespace {

// Index's result is dereferenced unchecked, so every component name must be in be.Attributumok.
std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be) {
  std::vector<std::vector<uint32_t>> ki;
  for (const Nevlista& k : be.Felbontas) {
    ki.emplace_back();
    for (Nev nev : k) ki.back().push_back(*Index(be.Attributumok, nev));
  }
  return ki;
}

TEST(NemMegorzottek, ListsTheDependenciesTheProjectionsLose) {
  const struct {
    std::string szoveg;
    // Positions in input order, from 0. With components A,B and A,C, A->B lies within the first,
    // but B->C fits in neither and nothing else gives it: {1}.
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
    EXPECT_TRUE(Nem_megorzottek(
        Komponensek(ez->be), ez->be.Attributumok.size(),
        Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek), 1 << 20, nem))
        << e.szoveg;
    EXPECT_EQ(nem, e.nem_megorzott) << e.szoveg;
  }
}

TEST(NemMegorzottek, GivesUpBeyondItsBudget) {
  auto ez = Elemez_szoveg("A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n");
  std::vector<uint32_t> nem;
  // The same input succeeds above with a budget of 1 << 20. What nem holds after giving up is left
  // unchecked.
  EXPECT_FALSE(Nem_megorzottek(Komponensek(ez->be), ez->be.Attributumok.size(),
                               Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek),
                               10, nem));
}

}  // namespace
