#include "tableau/lancolas.h"

#include <gtest/gtest.h>

#include <string>

#include "input/beolvasas.h"
#include "seged.h"
#include "tableau/dontes.h"

namespace {

TEST(Lancol, DecidesTheTextbookCases) {
  const struct {
    std::string szoveg;
    bool vesztesegmentes;
  } esetek[] = {
      {"A,B\nB,C\n\nB->C\n", true},
      {"A,B\nB,C\n\nA->C\n", false},
      {"A,B,C\nA\n\nA->B\n", true},
      {"A,B\nB\n", true},
      {"", false},
      {"\n", false},
      {"A,B\nA,C\n\nA->B\n", true},
      {"A,B\nC,D\n\nA->C\n", false},
      // Rows that agree column by column, but not on the whole left side,
      // are not equated.
      {"A,B\nB\nC\nC\n\nC->B\nB->C\n", false},
      {"A,B\nA,C\nC,D\nB,D\n\nA->C\nA->D\nD->A\n", false},
      {"B,E,F,C\nF,D\nB,C,D,F\nB,C,D,E\nC,E,A,F\nF\n\nB->A\nD->A\nA->E,F\n"
       "F,A->E\n",
       false},
      // Needs a later pass: C->D only applies once B->C has run.
      {"A,B\nB,C\nC,D\n\nC->D\nB->C\n", true},
      {"A,B\nB,C\n\nB\n", false},
      {"A,B\nB,C\n\nB,B->C,C\n", true},
      {"A,B\nB,C\n\nB->C\n\nA->A\n", true},
      // Both left-hand names at once: rows 0 and 1 agree on A and B.
      {"A,B,C\nA,B,D\n\nA,B->D\n", true},
      {"A,B,C\nA,D\nB,D\n\nA,B->D\n", false},
      {"A,B,C\nA,B,D\nC,D,E\n\nA,B->C\nC->E\n", true},
      {"a,b\nb,c\n\nb->c\n", true},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    ASSERT_TRUE(ez->ok) << e.szoveg << ez->hiba;
    EXPECT_EQ((Dont(ez->be) == Dontes::kVesztesegmentes), e.vesztesegmentes)
        << e.szoveg;
  }
}

TEST(Lancol, LeavesTheFixpointTableau) {
  auto ez = Elemez_szoveg("A,B\nB,C\n\nB->C\n");
  Tabla t;
  Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
  EXPECT_TRUE(Lancol(Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek), t));
  EXPECT_EQ(Szimbolum(t.Cella(0, 2), 2), "a__3");
  EXPECT_EQ(Szimbolum(t.Cella(1, 0), 0), "b2_1");
}

}  // namespace
