#include "tableau/fugges.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Szoveg(const std::vector<Fugges>& fuggesek,
                   const std::vector<std::vector<uint32_t>>& forras) {
  std::string s;
  for (size_t i = 0; i < fuggesek.size(); ++i) {
    if (i > 0) s += " ";
    for (uint32_t p : fuggesek[i].bal) s += std::to_string(p);
    s += "->";
    for (size_t j = 0; j < fuggesek[i].jobb.size(); ++j) {
      s += std::to_string(fuggesek[i].jobb[j]) + "(" +
           std::to_string(forras[i][j]) + ")";
    }
  }
  return s;
}

// Rows: the input dependencies as {left, right}; the merged ones written as
// LEFT->COLUMN(SOURCE)...
TEST(Osszevon, MakesOneDependencyOfEachLeftHandSet) {
  const struct {
    std::vector<std::pair<std::vector<uint32_t>, std::vector<uint32_t>>> fd;
    std::string vart;
  } esetek[] = {
      {{}, ""},
      {{{{0}, {1}}}, "0->1(0)"},
      {{{{0}, {1}}, {{0}, {1}}, {{0}, {1}}}, "0->1(0)"},
      {{{{0}, {1}}, {{0}, {2}}}, "0->1(0)2(1)"},
      // The same set in another order is the same left side.
      {{{{0, 1}, {2}}, {{1, 0}, {3, 2}}}, "01->2(0)3(1)"},
      // Merged dependencies keep the place of their first one.
      {{{{1}, {2}}, {{0}, {2}}, {{1}, {0}}}, "1->2(0)0(2) 0->2(1)"},
      {{{{0}, {}}, {{0}, {1}}}, "0->1(1)"},
      {{{{0, 1}, {2}}, {{0}, {2}}}, "01->2(0) 0->2(1)"},
  };
  for (const auto& e : esetek) {
    std::vector<Fugges> fuggesek(e.fd.size());
    for (size_t d = 0; d < e.fd.size(); ++d) {
      fuggesek[d].bal = e.fd[d].first;
      fuggesek[d].jobb = e.fd[d].second;
    }
    std::vector<Fugges> osszevont;
    std::vector<std::vector<uint32_t>> forras;
    Osszevon(fuggesek, osszevont, forras);
    EXPECT_EQ(Szoveg(osszevont, forras), e.vart) << e.vart;
  }
}

}  // namespace
