/*
 * Cuts texts into lines and compares them with the expected ones: a \n ends a line and takes one
 * \r before it along, \x1a ends the whole text, and what follows the last \n is a line too, even
 * when empty.
 */
#include "kozos/sorok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Szavak = std::vector<std::string>;

TEST(SorokraBont, ReadsLinesAsATextModeReader) {
  const struct {
    std::string szoveg;
    Szavak sorok;
  } esetek[] = {
      {"", {""}},
      {"A,B\nB,C\n\nB->C\n", {"A,B", "B,C", "", "B->C", ""}},
      {"A,B\nB,C\n\nB->C", {"A,B", "B,C", "", "B->C"}},
      {"A,B\r\nB,C\r\n", {"A,B", "B,C", ""}},
      {"A\rB\n", {"A\rB", ""}},
      {"A\r", {"A\r"}},
      {"A\r\r\n", {"A\r", ""}},
      {"A\nB\x1a"
       "C\nD",
       {"A", "B"}},
      {"\x1a\nA", {""}},
      {"A\n\x1a", {"A", ""}},
      {std::string("A\0B\n", 4), {std::string("A\0B", 3), ""}},
      {"\n", {"", ""}},
  };
  // "A\r\r\n" loses one \r only and gives "A\r" and "".
  for (const auto& e : esetek) {
    const auto sorok = Sorokra_bont(e.szoveg);
    EXPECT_EQ(Szavak(sorok.begin(), sorok.end()), e.sorok)
        << "text '" << e.szoveg << "'";
  }
}

}  // namespace
