/*
 * Runs Armstrong_bizonyitas on parsed schemas and verifies both its yes-or-no answer and the proof
 * it writes. Input text becomes FDs over column numbers, goals become bit sets over the same
 * numbers, and each proof returned goes to a checker that rederives every line from the lines it
 * cites. One test takes fixed goals with a length limit for each; the other draws random goals and
 * lets a reference chase decide which of them follow.
 */
#include "elemzes/armstrong.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "seged.h"
#include "tableau/fugges.h"
#include "tableau/referencia.h"
#include "tableau/veletlen.h"

namespace {

// Checks a proof line by line from the rules' definitions alone; empty
// when every line holds and the last is X->Y, else what fails.
std::string Ellenoriz(const std::vector<Armstrong_sor>& bizonyitas,
                      const std::vector<Fugges>& fuggesek, Halmaz x, Halmaz y) {
  for (size_t i = 0; i < bizonyitas.size(); ++i) {
    const Armstrong_sor& s = bizonyitas[i];
    const std::string hol = "line " + std::to_string(i + 1) + ": ";
    // Cited numbers count from 1 while i counts from 0, so the third line (i = 2) may cite 1 and 2
    // but not itself. This rules out circular proofs and keeps the indexing in `sor` within
    // bounds.
    for (uint32_t h : s.honnan) {
      if (h < 1 || h > i) return hol + "uses a line not above it";
    }
    // The k-th premise in cited order. Nothing here checks k, so each rule tests the size of
    // `honnan` before calling it.
    const auto sor = [&](size_t k) -> const Armstrong_sor& {
      return bizonyitas[s.honnan[k] - 1];
    };
    bool jo = false;
    switch (s.szabaly) {
      case Armstrong_sor::kAdott:
        // Sides are compared as whole sets: a given A->B,C does not justify the line A->B as
        // given, which needs a decomposition step.
        for (const Fugges& f : fuggesek) {
          jo = jo || (!f.tobbertekes && Halmazza(f.bal) == s.bal &&
                      Halmazza(f.jobb) == s.jobb);
        }
        break;
      case Armstrong_sor::kReflexivitas:
        jo = s.honnan.empty() && Resze(s.jobb, s.bal);
        break;
      // With A->B and C as `bovito`, the line must read A,C->B,C.
      case Armstrong_sor::kBovites:
        jo = s.honnan.size() == 1 && s.bal == (sor(0).bal | s.bovito) &&
             s.jobb == (sor(0).jobb | s.bovito);
        break;
      case Armstrong_sor::kTranzitivitas:
        jo = s.honnan.size() == 2 && sor(0).jobb == sor(1).bal &&
             s.bal == sor(0).bal && s.jobb == sor(1).jobb;
        break;
      case Armstrong_sor::kUnio:
        jo = s.honnan.size() == 2 && sor(0).bal == sor(1).bal &&
             s.bal == sor(0).bal && s.jobb == (sor(0).jobb | sor(1).jobb);
        break;
      case Armstrong_sor::kFelbontas:
        jo = s.honnan.size() == 1 && s.bal == sor(0).bal &&
             Resze(s.jobb, sor(0).jobb);
        break;
      // W is what the second left side keeps once Y is taken out: A->B and B,C->D must give
      // A,C->D.
      case Armstrong_sor::kPszeudotranzitivitas:
        // X->Y and W,Y->Z give W,X->Z.
        jo = s.honnan.size() == 2 && Resze(sor(0).jobb, sor(1).bal) &&
             s.bal == (sor(0).bal | (sor(1).bal & ~sor(0).jobb)) &&
             s.jobb == sor(1).jobb;
        break;
    }
    if (!jo) return hol + "does not follow by its rule";
  }
  // Has to come before back(), which is undefined on an empty vector.
  if (bizonyitas.empty()) return "no line";
  if (bizonyitas.back().bal != x || bizonyitas.back().jobb != y) {
    return "the last line is not the goal";
  }
  return "";
}

struct Bemenettel {
  std::unique_ptr<Elemzett> ez;
  std::vector<Fugges> fuggesek;
};

// Returns a value, so a gtest ASSERT cannot be used here: a parse error is reported, but the
// caller carries on.
Bemenettel Olvas(const std::string& szoveg) {
  Bemenettel b{Elemez_szoveg(szoveg), {}};
  EXPECT_TRUE(b.ez->ok) << b.ez->hiba;
  b.fuggesek = Oszlopokra(b.ez->be.Attributumok, b.ez->be.Fuggesek);
  return b;
}

// Each name must be an attribute of the schema, since the result of Index is dereferenced
// unchecked.
Halmaz Oszlopok(const Bemenet& be, const std::vector<std::string>& nevek) {
  Halmaz h = 0;
  for (const std::string& n : nevek) h |= Bit(*Index(be.Attributumok, n));
  return h;
}

// The textbook's exercise: F = {A->B, A->C, C,G->H, C,G->I, B->H}.
TEST(Armstrong_bizonyitas, ProvesTheTextbookGoals) {
  const Bemenettel b =
      Olvas("A,B,C,G,H,I\n\nA->B\nA->C\nC,G->H\nC,G->I\nB->H\n");
  const Bemenet& be = b.ez->be;
  const struct {
    std::vector<std::string> x, y;
    bool kovetkezik;
    size_t legfeljebb;  // lines
  } esetek[] = {
      {{"A"}, {"H"}, true, 6},      {{"C", "G"}, {"H", "I"}, true, 6},
      {{"A", "G"}, {"I"}, true, 6}, {{"A"}, {"A"}, true, 1},
      {{"G"}, {"H"}, false, 0},     {{"B"}, {"A"}, false, 0},
  };
  for (const auto& e : esetek) {
    std::vector<Armstrong_sor> p;
    const Halmaz x = Oszlopok(be, e.x), y = Oszlopok(be, e.y);
    EXPECT_EQ(Armstrong_bizonyitas(b.fuggesek, x, y, p), e.kovetkezik)
        << e.x[0] << "->" << e.y[0];
    if (!e.kovetkezik) continue;
    EXPECT_EQ(Ellenoriz(p, b.fuggesek, x, y), "") << e.x[0] << "->" << e.y[0];
    EXPECT_LE(p.size(), e.legfeljebb) << e.x[0] << "->" << e.y[0];
  }
}

// Random goals against the naive chase: a proof exactly where the goal
// follows, every line of it checked, and three lines a step it uses.
TEST(Armstrong_bizonyitas, ProvesWhatFollowsAndOnlyThat) {
  std::mt19937 gen(3714);
  int bizonyitott = 0;
  const Meretek meretek{8, 3, 6, 10, 3, 3, true, 0};
  for (int i = 0; i < 500; ++i) {
    const Bontas bontas = Veletlen(gen, meretek);
    const Bemenettel b = Olvas(Szoveg(bontas, bontas.fuggesek.size()));
    const Bemenet& be = b.ez->be;
    const uint32_t n = be.Attributumok.size();
    std::uniform_int_distribution<Halmaz> halmaz(0, (Halmaz{1} << n) - 1);
    for (int j = 0; j < 5; ++j) {
      // Setting bit 0 keeps y from being empty; x may still be empty.
      const Halmaz x = halmaz(gen), y = halmaz(gen) | 1;
      std::vector<size_t> xs, ys;
      for (uint32_t p = 0; p < n; ++p) {
        if (x & Bit(p)) xs.push_back(p);
        if (y & Bit(p)) ys.push_back(p);
      }
      const bool kovetkezik = Referencia_kovetkezik(be, xs, ys, false);
      std::vector<Armstrong_sor> p;
      ASSERT_EQ(Armstrong_bizonyitas(b.fuggesek, x, y, p), kovetkezik);
      if (!kovetkezik) continue;
      ++bizonyitott;
      ASSERT_EQ(Ellenoriz(p, b.fuggesek, x, y), "");
      // Counts all FDs of the input, used or not: with 4 of them a proof may have 14 lines.
      EXPECT_LE(p.size(), 3 * b.fuggesek.size() + 2);
    }
  }
  // Of the 2500 goals drawn, more than 200 must follow, or the proof checks above would hardly
  // have been exercised.
  EXPECT_GT(bizonyitott, 200);
}

}  // namespace
