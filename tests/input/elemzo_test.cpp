/*
 * Feeds small texts to the parser and compares what it stores, or the exact text of its refusal,
 * with tables of expected results. A text has components first, then an empty line, then
 * dependencies. The dependency vectors run in parallel, so entry i of the left sides, the
 * multivalued flags, the join components and the source lines all belong to dependency i. Szovegek
 * turns parsed names into plain strings, so that the tables can be written as literals.
 */
#include "input/elemzo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seged.h"

namespace {

using Szavak = std::vector<std::string>;
using Listak = std::vector<Szavak>;

// Components keep their order and their repeats as typed, while the attribute list is sorted and
// holds each name once: 'C,A' and 'B' give the attributes A, B, C, and 'A,A' gives just A.
TEST(Elemez, ReadsBothSections) {
  const struct {
    std::string szoveg;
    Listak felbontas;
    Szavak attributumok;
    // One entry per dependency line. A line without an arrow still counts as a dependency: 'A,B'
    // has the left side A,B and an empty right side, so jobb is {{}} and not {}.
    Listak bal, jobb;
  } esetek[] = {
      {"A,B\nB,C\n\nB->C\n",
       {{"A", "B"}, {"B", "C"}},
       {"A", "B", "C"},
       {{"B"}},
       {{"C"}}},
      {"C,A\nB\n", {{"C", "A"}, {"B"}}, {"A", "B", "C"}, {}, {}},
      {"A,A\n", {{"A", "A"}}, {"A"}, {}, {}},
      {"", {}, {}, {}, {}},
      {"A,B\n\nA->B\nB->A",
       {{"A", "B"}},
       {"A", "B"},
       {{"A"}, {"B"}},
       {{"B"}, {"A"}}},
      // A line of spaces is not empty; lines after the second section are
      // not read.
      {"A,B\n \n\nA->B\n\nZZ->Q\n",
       {{"A", "B"}, {" "}},
       {" ", "A", "B"},
       {{"A"}},
       {{"B"}}},
      {"a,b\r\n\r\na->b\r\n", {{"a", "b"}}, {"a", "b"}, {{"a"}}, {{"b"}}},
      {",A\n\n->A\n", {{"", "A"}}, {"", "A"}, {{""}}, {{"A"}}},
      {"A,B\n\nA,B\n", {{"A", "B"}}, {"A", "B"}, {{"A", "B"}}, {{}}},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    // Stops the test at the first text that fails to parse, since the checks below read the parsed
    // result.
    ASSERT_TRUE(ez->ok) << e.szoveg << ": " << ez->hiba;
    EXPECT_EQ(Szovegek(ez->be.Felbontas), e.felbontas) << e.szoveg;
    EXPECT_EQ(Szovegek(ez->be.Attributumok), e.attributumok) << e.szoveg;
    EXPECT_EQ(Szovegek(ez->be.Fuggesek.Bal), e.bal) << e.szoveg;
    EXPECT_EQ(Szovegek(ez->be.Fuggesek.Jobb), e.jobb) << e.szoveg;
  }
}

TEST(Elemez, RefusesNamesThatNoComponentHolds) {
  const struct {
    // An arrow with nothing after it does not split the line, so 'AB->' is one unknown name,
    // whereas '->B' has the empty name on its left. In 'A->B->C' only C is reported, because A and
    // B are attributes. A space after a comma is not part of the reported name: 'A, Q' complains
    // of 'Q'.
    std::string szoveg, hiba;
  } esetek[] = {
      // Both names, and the hint they share once.
      {"\nA->B\n",
       "in.txt:2: 'A' does not occur in any component\n"
       "  hint: the input starts with an empty line, so it has no components\n"
       "in.txt:2: 'B' does not occur in any component"},
      {"A,B\nB,C\n\nAB->\n",
       "in.txt:4: 'AB->' does not occur in any component"},
      {"A,B\n\n->B\n", "in.txt:3: '' does not occur in any component"},
      {"A,B\n\nA->B\nA->C\n", "in.txt:4: 'C' does not occur in any component"},
      {"A,B\n\nA, Q->B\n", "in.txt:3: 'Q' does not occur in any component"},
      {"A,B\r\n\r\nA->b\r\n",
       "in.txt:3: 'b' does not occur in any component\n"
       "  hint: 'b' differs from the attribute 'B' only in case"},
      {"A,B\n\nB->A\nA->B->C\n",
       "in.txt:4: 'C' does not occur in any component"},
      // The name as the whole input reads: here ISO 8859-2, so UTF-8 text.
      {"A\n\nA->\xe9\n",
       "in.txt:3: '\xc3\xa9' does not occur in any component"},
      {"\xc3\xa9\n\n\xc3\xa9->\xe9\n",
       "in.txt:3: '\xc3\xa9' does not occur in any component"},
      {"\xc3\xa9\n\n\xc3\xa9->\xc3\xa1\n",
       "in.txt:3: '\xc3\xa1' does not occur in any component"},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    EXPECT_FALSE(ez->ok) << e.szoveg;
    // The whole text is compared, so the order of the messages, their line numbers, the hints and
    // the absence of a final newline are all fixed here.
    EXPECT_EQ(ez->hiba, e.hiba) << e.szoveg;
  }
}

// 'X->>Y' is multivalued when its first right-hand name, '>' included,
// names no attribute; then that one '>' is dropped.
TEST(Elemez, ReadsMultivaluedDependencies) {
  const struct {
    std::string szoveg;
    Listak bal, jobb;
    // One flag per dependency, in input order: 'A->>B,C' followed by 'A->B' gives {true, false}.
    std::vector<bool> tobbertekes;
  } esetek[] = {
      {"A,B\n\nA->>B\n", {{"A"}}, {{"B"}}, {true}},
      {"A,B,C\n\nA->>B,C\nA->B\n",
       {{"A"}, {"A"}},
       {{"B", "C"}, {"B"}},
       {true, false}},
      // An attribute named '>B' keeps the functional reading.
      {"A,>B\n\nA->>B\n", {{"A"}}, {{">B"}}, {false}},
      {"A,B,>B\n\nA->>B\n", {{"A"}}, {{">B"}}, {false}},
      // Only the first '>' goes.
      {"A,>B\n\nA->>>B\n", {{"A"}}, {{">B"}}, {true}},
      {"A,B\n\nA,B->>A\n", {{"A", "B"}}, {{"A"}}, {true}},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    ASSERT_TRUE(ez->ok) << e.szoveg << ": " << ez->hiba;
    EXPECT_EQ(Szovegek(ez->be.Fuggesek.Bal), e.bal) << e.szoveg;
    EXPECT_EQ(Szovegek(ez->be.Fuggesek.Jobb), e.jobb) << e.szoveg;
    EXPECT_EQ(ez->be.Fuggesek.Tobbertekes, e.tobbertekes) << e.szoveg;
  }
  // Dropping the '>' comes before the lookup, so 'A->>Q' complains of 'Q' and 'A->>' of the empty
  // name. Later names keep theirs: in 'A->>B,>C' the unknown name is '>C'.
  const struct {
    std::string szoveg, hiba;
  } hibak[] = {
      {"A,B\n\nA->>Q\n", "in.txt:3: 'Q' does not occur in any component"},
      {"A,B\n\nQ->>A\n", "in.txt:3: 'Q' does not occur in any component"},
      {"A\n\nA->>\n", "in.txt:3: '' does not occur in any component"},
      {"A,B\n\nA->>B,>C\n", "in.txt:3: '>C' does not occur in any component"},
      // Every unknown name, once, on the line it is first on.
      {"A,B\n\nQ->R\nA->B\nB->Q,S\n",
       "in.txt:3: 'Q' does not occur in any component\n"
       "in.txt:3: 'R' does not occur in any component\n"
       "in.txt:5: 'S' does not occur in any component"},
  };
  for (const auto& e : hibak) {
    auto ez = Elemez_szoveg(e.szoveg);
    EXPECT_FALSE(ez->ok) << e.szoveg;
    EXPECT_EQ(ez->hiba, e.hiba) << e.szoveg;
  }
}

// Join dependencies: the shapes that read as one, a line that names only
// attributes keeping its reading, and the refusals.
TEST(Elemez, ReadsJoinDependencies) {
  const struct {
    std::string szoveg;
    // A dependency that is not a join has an empty list here, which keeps the positions aligned:
    // '*(A,B)' followed by 'A->B' gives one component list, then {}.
    std::vector<Listak> osszetevok;  // per dependency
    // Empty for a join dependency, whose names are in its components alone. This also tells the
    // two readings apart: '*(A->B)' read as an arrow line has the left side '*(A'.
    Listak bal;
  } esetek[] = {
      {"A,B\nB,C\n\n*(A,B)(B,C)\n", {{{"A", "B"}, {"B", "C"}}}, {{}}},
      {"S,P\nP,J\nJ,S\n\n*(S,P)(P,J)(J,S)\n",
       {{{"S", "P"}, {"P", "J"}, {"J", "S"}}},
       {{}}},
      {"A,B\n\n*(A,B)\nA->B\n", {{{"A", "B"}}, {}}, {{}, {"A"}}},
      // Names split as a component line splits them.
      {"A,,B\n\n*(A,,B)(A)\n", {{{"A", ",B"}, {"A"}}}, {{}}},
      // '*(A' is an attribute: the line is the dependency it reads as.
      {"*(A,B)\n\n*(A->B)\n", {{}}, {{"*(A"}}},
      {"*(A),B\n\n*(A)\n", {{}}, {{"*(A)"}}},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    ASSERT_TRUE(ez->ok) << e.szoveg << ": " << ez->hiba;
    std::vector<Listak> osszetevok;
    // Each o is the component list of one dependency, so the result nests three deep: dependency,
    // component, name.
    for (const auto& o : ez->be.Fuggesek.Osszetevok) {
      osszetevok.push_back(Szovegek(o));
    }
    EXPECT_EQ(osszetevok, e.osszetevok) << e.szoveg;
    EXPECT_EQ(Szovegek(ez->be.Fuggesek.Bal), e.bal) << e.szoveg;
  }
  // An unknown name is reported as in other dependencies. An empty component is refused whether it
  // comes first or last. The components must cover the attributes of the whole input, not just
  // those the line mentions: over A,B and C,D, '*(A,B)(B,C)' misses D.
  const struct {
    std::string szoveg, hiba;
  } hibak[] = {
      {"A,B\nB,C\n\n*(A,B)(B,Q)\n",
       "in.txt:4: 'Q' does not occur in any component"},
      {"A,B\n\n*()(A,B)\n",
       "in.txt:3: the join dependency '*()(A,B)' has an empty component"},
      {"A,B\n\n*(A,B)()\n",
       "in.txt:3: the join dependency '*(A,B)()' has an empty component"},
      {"A,B\nC,D\n\n*(A,B)(B,C)\n",
       "in.txt:4: the join dependency '*(A,B)(B,C)' leaves out D; its "
       "components must hold every attribute"},
      {"A,B\nC,D\n\n*(A)(B)\n",
       "in.txt:4: the join dependency '*(A)(B)' leaves out C,D; its "
       "components must hold every attribute"},
  };
  for (const auto& e : hibak) {
    auto ez = Elemez_szoveg(e.szoveg);
    EXPECT_FALSE(ez->ok) << e.szoveg;
    EXPECT_EQ(ez->hiba, e.hiba) << e.szoveg;
  }
}

// The last line has no newline and must still be kept whole.
TEST(Elemez, KeepsEachDependencysLine) {
  auto ez = Elemez_szoveg("A,B\n\nA->B\nB->A");
  ASSERT_TRUE(ez->ok);
  EXPECT_EQ(ez->be.fugges_sorok,
            (std::vector<std::string_view>{"A->B", "B->A"}));
  EXPECT_EQ(ez->be.fugges_sorszamok, (std::vector<size_t>{3, 4}));
}

}  // namespace
