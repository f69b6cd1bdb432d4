/*
 * Pins down how one line is split into names, before any name is looked up. Both splitters fill
 * lists passed in by the caller, and odd input yields odd names instead of an error.
 */
#include "input/bontas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seged.h"

namespace {

using Szavak = std::vector<std::string>;

// The character right after a separating comma belongs to the next name even if it is a comma, so
// A,,B gives A and ,B. A comma that ends the line adds no empty name.
TEST(KomponensBont, SplitsAtCommasWithItsQuirks) {
  const struct {
    std::string sor;
    Szavak nevek;
  } esetek[] = {
      {"A,B,C", {"A", "B", "C"}},
      {"A,A", {"A", "A"}},
      {"A,,B", {"A", ",B"}},
      {"A,B,", {"A", "B"}},
      {",A", {"", "A"}},
      {"A, B", {"A", " B"}},
      {"A", {"A"}},
      {",", {""}},
      {"A,,", {"A", ","}},
      {"AB,\rC", {"AB", "\rC"}},
  };
  for (const auto& e : esetek) {
    Nevlista komponens;
    Komponens_bont(e.sor, komponens);
    EXPECT_EQ(Szovegek(komponens), e.nevek) << "line '" << e.sor << "'";
  }
}

// With several arrows the last one divides the sides, and names before it go left. An arrow with
// nothing after it stays part of the name, as in AB->.
TEST(FuggesBont, SplitsSidesAtTheArrowWithItsQuirks) {
  const struct {
    std::string sor;
    Szavak bal, jobb;
  } esetek[] = {
      {"A->B", {"A"}, {"B"}},         {"A,B->C,D", {"A", "B"}, {"C", "D"}},
      {"A->B->C", {"A", "B"}, {"C"}}, {"AB->", {"AB->"}, {}},
      {"A,B", {"A", "B"}, {}},        {"->B", {""}, {"B"}},
      {"A->,B", {"A"}, {",B"}},       {"A,B->C,", {"A", "B"}, {"C"}},
      {"A,->B", {"A", ""}, {"B"}},    {"A->B,,C", {"A"}, {"B", ",C"}},
      {"A-B->C", {"A-B"}, {"C"}},     {"A->>", {"A"}, {">"}},
  };
  for (const auto& e : esetek) {
    Nevlista bal, jobb;
    Fugges_bont(e.sor, bal, jobb);
    EXPECT_EQ(Szovegek(bal), e.bal) << "line '" << e.sor << "'";
    EXPECT_EQ(Szovegek(jobb), e.jobb) << "line '" << e.sor << "'";
  }
}

}  // namespace
