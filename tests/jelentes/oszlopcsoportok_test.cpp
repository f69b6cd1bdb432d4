/*
 * Checks how a table's columns are cut into consecutive groups that each fit the line length
 * beside the label column.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "jelentes/szoveges.h"

namespace {

using Csoportok = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(Oszlopcsoportok, CutWhereTheLineWouldRunOver) {
  // Each cell is two spaces and the column's width; the label column too.
  const struct {
    const char* nev;
    std::vector<size_t> szeles;
    // With label 2 and widths 8 and 8 the line takes 4 + 10 + 10 = 24, so at 23 the second column
    // starts a new group.
    size_t cimke, sorhossz;
    // Each pair is half-open: first column, then one past the last.
    Csoportok vart;
  } esetek[] = {
      {"no columns", {}, 1, 100, {}},
      {"fits exactly", {8, 8}, 2, 24, {{0, 2}}},
      {"one over", {8, 8}, 2, 23, {{0, 1}, {1, 2}}},
      {"three groups", {4, 4, 4, 4, 4}, 1, 15, {{0, 2}, {2, 4}, {4, 5}}},
      {"a column wider than the line stands alone",
       {3, 200, 3},
       1,
       20,
       {{0, 1}, {1, 2}, {2, 3}}},
      {"the first column alone too wide", {200}, 1, 20, {{0, 1}}},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Oszlopcsoportok(e.szeles, e.cimke, e.sorhossz), e.vart) << e.nev;
  }
}

}  // namespace
