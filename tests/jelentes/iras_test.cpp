/*
 * Compares the LaTeX writer's output with exact expected strings: first escaped text, then message
 * templates and tableau symbols, with one symbol also checked in the plain-text form.
 */
#include "jelentes/iras.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LatexSzoveg, EscapesWhatTexWouldReadAsCommands) {
  const struct {
    std::string utf8, latex;
  } esetek[] = {
      {"AB", "AB"},
      {"A$B", "A\\$B"},
      {"a_1&#%", "a\\_1\\&\\#\\%"},
      {"{x}", "\\{x\\}"},
      {"\\", "\\textbackslash{}"},
      {"^~", "\\textasciicircum{}\\textasciitilde{}"},
      // T1 would make dashes, guillemets and quotes of these.
      {"a--b", "a-{}-{}b"},
      {"<<>>", "<{}<{}>{}>{}"},
      {",,", ",{}\\allowbreak{},{}"},
      {"A,B, C", "A,{}\\allowbreak{}B,{} C"},
      {"`'\"", "\\textasciigrave{}\\textquotesingle{}\\textquotedbl{}"},
      {"Név Ő ű Ł", "Név Ő ű Ł"},
      // Characters that a basic installation does not set.
      {"\xe2\x98\x83", "\\texttt{U+2603}"},
      {"\xc4\xa6", "\\texttt{U+0126}"},
      {"\t", "\\texttt{U+0009}"},
      {"\xf0\x9f\x98\x80", "\\texttt{U+1F600}"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Latex_szoveg(e.utf8), e.latex) << e.utf8;
  }
}

TEST(LatexIras, KeepsTheTemplatesPlacesAndSubscriptsSymbols) {
  // Numbered places such as {1} must come through bare, while {x} is ordinary text and has its
  // braces escaped like the percent sign.
  EXPECT_EQ(kLatexIras.minta("{1}: rows {2}; {x} 50%"),
            "{1}: rows {2}; \\{x\\} 50\\%");
  // The column is passed from 0 but printed from 1, so code 2 in column 0 gives b with subscript
  // 2,1.
  EXPECT_EQ(kLatexIras.szimbolum(kA, 0), "$a_{1}$");
  EXPECT_EQ(kLatexIras.szimbolum(2, 0), "$b_{2,1}$");
  EXPECT_EQ(kSzovegesIras.szimbolum(2, 0), "b2_1");
}

}  // namespace
