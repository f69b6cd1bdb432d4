#include "input/olvasat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/elemzo.h"
#include "seged.h"

namespace {

using Szavak = std::vector<std::string>;

std::string Sorok(const std::vector<std::string_view>& sorok) {
  std::string ki;
  for (std::string_view s : sorok)
    ki += (ki.empty() ? "" : " | ") + std::string(s);
  return ki;
}

// Each reading of the sheet's notation: the components and dependencies
// the input comes to, in the tool's notation, the components' names and
// what is said of each line read so.
TEST(Olvasat, ReadsTheSheetsNotation) {
  const struct {
    std::string szoveg;
    std::string komponensek, fuggesek;
    Szavak nevek, olvasatok;
  } esetek[] = {
      {"A,B,C\n\nA\xe2\x86\x92"
       "B\nB\xe2\x86\xa0"
       "C\nA\xe2\x86\x92\xe2\x86\x92"
       "C\n",
       "A,B,C",
       "A->B | B->>C | A->>C",
       {},
       {"line 3: read 'A\xe2\x86\x92"
        "B' as A->B (the arrows \xe2\x86\x92 and "
        "\xe2\x86\xa0 are -> and ->>)",
        "line 4: read 'B\xe2\x86\xa0"
        "C' as B->>C (the arrows \xe2\x86\x92 and "
        "\xe2\x86\xa0 are -> and ->>)",
        "line 5: read 'A\xe2\x86\x92\xe2\x86\x92"
        "C' as A->>C (the arrows "
        "\xe2\x86\x92 and \xe2\x86\xa0 are -> and ->>)"}},
      {"R1(A,B)\nR2 = (B, C)\n\nB->C\n",
       "A,B | B,C",
       "B->C",
       {"R1", "R2"},
       {"line 1: read 'R1(A,B)' as the component A,B, named R1",
        "line 2: read 'R2 = (B, C)' as the component B,C, named R2"}},
      {"R(A,B,C,D)\n\nAB->C\n",
       "A,B,C,D",
       "A,B->C",
       {"R"},
       {"line 1: read 'R(A,B,C,D)' as the schema A,B,C,D, named R",
        "line 3: read 'AB->C' as A,B->C (the schema's names are single "
        "letters)"}},
      // The schema above its components is none of them.
      {"R(A,B,C)\nR1(A,B)\nR2(B,C)\n\nB->C\n",
       "A,B | B,C",
       "B->C",
       {"R1", "R2"},
       {"line 1: read 'R(A,B,C)' as the schema A,B,C, named R, which the "
        "components below decompose",
        "line 2: read 'R1(A,B)' as the component A,B, named R1",
        "line 3: read 'R2(B,C)' as the component B,C, named R2"}},
      {"A,B,C\nC,D\n\nAC->D\n",
       "A,B,C | C,D",
       "A,C->D",
       {},
       {"line 4: read 'AC->D' as A,C->D (the schema's names are single "
        "letters)"}},
      {"A,B,C\n\n{A,B} -> {C}\nA, B ->> C\n",
       "A,B,C",
       "A,B->C | A,B->>C",
       {},
       {"line 3: read '{A,B} -> {C}' as A,B->C (spaces and braces round names "
        "are not part of them)",
        "line 4: read 'A, B ->> C' as A,B->>C (spaces and braces round names "
        "are not part of them)"}},
      {"A,B,C,D\n\nF = {AB\xe2\x86\x92"
       "C, C\xe2\x86\x92"
       "D}\n",
       "A,B,C,D",
       "A,B->C | C->D",
       {},
       {"line 3: read 'F = {AB\xe2\x86\x92"
        "C, C\xe2\x86\x92"
        "D}' as A,B->C; "
        "C->D (the arrows \xe2\x86\x92 and \xe2\x86\xa0 are -> and ->>; the "
        "schema's names are single letters; one dependency an item)"}},
      // Spread over lines up to its closing brace, which ends the reading.
      {"A,B,C,D\n\nF = {A,B->C,\n  C->D\n}\nD->A\n",
       "A,B,C,D",
       "A,B->C | C->D | D->A",
       {},
       {"line 3: read 'F = {A,B->C, C->D }' as A,B->C; C->D (one dependency "
        "an item)"}},
      // Names parted by tight commas, items by a loose one or semicolons.
      {"A,B,C,D\n\n{A,B->C,D, D->A}\n{A,B->C;C->D}\n",
       "A,B,C,D",
       "A,B->C,D | D->A | A,B->C | C->D",
       {},
       {"line 3: read '{A,B->C,D, D->A}' as A,B->C,D; D->A (one dependency "
        "an item)",
        "line 4: read '{A,B->C;C->D}' as A,B->C; C->D (one dependency an "
        "item)"}},
      {"A,B,C\n\n\xe2\x8b\x88(AB, BC, CA)\n*(AB,BC,CA)\n*(A,B) (B,C)\n",
       "A,B,C",
       "*(A,B)(B,C)(C,A) | *(A,B)(B,C)(C,A) | *(A,B)(B,C)",
       {},
       {"line 3: read '\xe2\x8b\x88(AB, BC, CA)' as *(A,B)(B,C)(C,A) (the "
        "schema's names are single letters; a join dependency's components "
        "between commas)",
        "line 4: read '*(AB,BC,CA)' as *(A,B)(B,C)(C,A) (the schema's names "
        "are single letters; a join dependency's components between commas)",
        "line 5: read '*(A,B) (B,C)' as *(A,B)(B,C) (spaces and braces round "
        "names are not part of them)"}},
      {"AB\nBC\n\nA->C\n",
       "A,B | B,C",
       "A->C",
       {},
       {"line 1: read 'AB' as A,B (the schema's names are single letters)",
        "line 2: read 'BC' as B,C (the schema's names are single letters)"}},
      // What the tool's own notation reads is read so.
      {"AB,A,B\n\nAB->A\n", "AB,A,B", "AB->A", {}, {}},
      {"R(A,B)\n\n", "R(A,B)", "", {}, {}},
      {"R(A,B)\n\nR(A->B)\n", "R(A,B)", "R(A->B)", {}, {}},
      // Lines that read in the tool's notation keep that reading beside
      // those that do not.
      {"A,B,C\n\nA->B\nBC->A\n",
       "A,B,C",
       "A->B | B,C->A",
       {},
       {"line 4: read 'BC->A' as B,C->A (the schema's names are single "
        "letters)"}},
      // An ISO 8859-2 input has no arrows but its own, and letters that are
      // bytes.
      {"\xc1,B\n\n\xc1"
       "B->\xc1\n",
       "\xc1,B",
       "\xc1,B->\xc1",
       {},
       {"line 3: read '\xc3\x81"
        "B->\xc3\x81' as \xc3\x81,B->\xc3\x81 (the "
        "schema's names are single letters)"}},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    ASSERT_TRUE(ez->ok) << e.szoveg << ": " << ez->hiba;
    EXPECT_EQ(Sorok(ez->be.komponens_sorok), e.komponensek) << e.szoveg;
    EXPECT_EQ(Sorok(ez->be.fugges_sorok), e.fuggesek) << e.szoveg;
    EXPECT_EQ(ez->be.komponens_nevek, e.nevek) << e.szoveg;
    Szavak olvasatok;
    for (const Olvasat& o : ez->be.olvasatok) olvasatok.push_back(o.Angolul());
    EXPECT_EQ(olvasatok, e.olvasatok) << e.szoveg;
  }
}

// What the sheet's notation cannot read either is refused, with a hint that
// names the fix.
TEST(Olvasat, RefusesWithTheFix) {
  const struct {
    std::string szoveg, hiba;
  } esetek[] = {
      {"A,B,C,D\n\nF = {A->B, C, C->D}\n",
       "in.txt:3: 'F = {A->B, C, C->D}' could be read as A->B,C; C->D or as "
       "A->B; C,C->D; write each dependency on a line of its own"},
      {"R(A,B,C)\nR1(A)\nR2(B)\n\nA->B\n",
       "in.txt:1: the schema R holds C, which no component below holds"},
      {"R(A,B\n\nA->B\n",
       "in.txt:3: 'A' does not occur in any component\n"
       "  hint: line 1: 'R(A,B' has no closing parenthesis: write R(A,B)"},
      // The UTF-8 arrow in a file of ISO 8859-2.
      {"A,\xe9\n\nA\xe2\x86\x92\xe9\n",
       "in.txt:3: 'A\xc3\xa2\xc2\x86\xc2\x92\xc3\xa9' does not occur in any "
       "component\n  hint: 'A\xc3\xa2\xc2\x86\xc2\x92\xc3\xa9' holds an arrow "
       "written in UTF-8, in a file that is not UTF-8: write -> (or ->> for "
       "\xe2\x86\xa0), or save the whole file as UTF-8"},
      {"A,B,C\n\nab->C\n",
       "in.txt:3: 'a' does not occur in any component\n"
       "  hint: 'a' differs from the attribute 'A' only in case\n"
       "in.txt:3: 'b' does not occur in any component\n"
       "  hint: 'b' differs from the attribute 'B' only in case"},
      // A name read anew that is still no attribute is named as read.
      {"R(A,B,C)\n\nA\xe2\x86\x92"
       "D\n",
       "in.txt:3: 'D' does not occur in any component"},
      {"A,B,C\n\nA B->C\n",
       "in.txt:3: 'A B' does not occur in any component\n"
       "  hint: 'A B' separates names with spaces: write A,B"},
      {"A,B\nB,C\n\nAB->\n",
       "in.txt:4: 'AB->' does not occur in any component"},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.szoveg);
    EXPECT_FALSE(ez->ok) << e.szoveg;
    EXPECT_EQ(ez->hiba, e.hiba) << e.szoveg;
  }
}

TEST(Olvasat, ListItems) {
  const Nevlista attr = {"A", "B", "C", "D"};
  const struct {
    std::string szoveg;
    Atiras atiras;
    std::string ki;
  } esetek[] = {
      {"A->B", Atiras::kNincs, ""},
      {"A,B", Atiras::kNincs, ""},
      {"{A,B}", Atiras::kNincs, ""},
      {"AB->", Atiras::kNincs, ""},
      {"->B", Atiras::kNincs, ""},
      {"{} -> B", Atiras::kNincs, ""},
      {"F={AB->C}", Atiras::kKesz, "A,B->C"},
      {"{AB->C , CD->A}", Atiras::kKesz, "A,B->C; C,D->A"},
      {"{A->B,C,D}", Atiras::kKesz, "A->B,C,D"},
      {"{A,B,C->D}", Atiras::kKesz, "A,B,C->D"},
      {"{A->B, C,D->A}", Atiras::kKesz, "A->B; C,D->A"},
      {"{A->B,C, D->A}", Atiras::kKesz, "A->B,C; D->A"},
      {"{A->B,C,D->A}", Atiras::kKetertelmu, ""},
      {"G = {{A,B}->{C}, {C}->>{D}}", Atiras::kKesz, "A,B->C; C->>D"},
      // What the tool's notation would read otherwise reads no way: two
      // arrows in an item, an empty name, a name that ends in '-' before
      // the arrow, a join dependency with an arrow.
      {"{A->B->C}", Atiras::kNincs, ""},
      {"A,,B -> C", Atiras::kNincs, ""},
      {"A- -> B", Atiras::kNincs, ""},
      {"*(AB)->C", Atiras::kNincs, ""},
  };
  for (const auto& e : esetek) {
    std::vector<std::string> ki;
    unsigned fajtak = 0;
    std::string ketfele[2];
    EXPECT_EQ(Fuggest_atir(e.szoveg, attr, true, true, ki, fajtak, ketfele),
              e.atiras)
        << e.szoveg;
    std::string osszes;
    for (const std::string& k : ki) osszes += (osszes.empty() ? "" : "; ") + k;
    if (e.atiras == Atiras::kKesz) {
      EXPECT_EQ(osszes, e.ki) << e.szoveg;
    }
  }
}

}  // namespace
