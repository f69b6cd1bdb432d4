#include "kozos/uzenet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Kitolt, PutsTheValuesWhereverTheMessageNamesThem) {
  const struct {
    std::string minta, vart;
  } esetek[] = {
      {"{1}: {2}", "a: b"},
      {"{2} then {1}", "b then a"},
      {"{1}{1}", "aa"},
      {"no values", "no values"},
      {"{3} stays, {0} too, {x} too", "{3} stays, {0} too, {x} too"},
      {"{1", "{1"},
      {"{", "{"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Kitolt(e.minta, {"a", "b"}), e.vart) << e.minta;
  }
}

TEST(Sorok_listaja, JoinsTheLastWithAnd) {
  const struct {
    std::vector<uint64_t> sorok;
    std::string vart;
  } esetek[] = {
      {{}, ""},
      {{4}, "4"},
      {{1, 2}, "1 and 2"},
      {{1, 2, 3}, "1, 2 and 3"},
      {{3, 1, 3, 10}, "3, 1, 3 and 10"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Sorok_listaja(e.sorok), e.vart) << e.vart;
  }
}

// A transliterated character takes more room than its input, so the output
// buffer fills up at every point of the text; an invalid byte or a cut
// sequence must still be passed on, wherever the buffer is full.
TEST(Kodolasba, EndsAtEveryFillOfTheBuffer) {
  const std::string negyed = Kodolasba("\xc2\xbc", "ISO-8859-2");
  ASSERT_GT(negyed.size(), 2u);
  const struct {
    std::string vege, vart;
  } vegek[] = {
      {"\xff", "\xff"},
      {"\xc3", "\xc3"},
      {"\xc3\xa9", "\xe9"},
      {"\xff\xfe\xc2\xbc", "\xff\xfe" + negyed},
      {"", ""},
  };
  for (const auto& v : vegek) {
    for (int n = 0; n < 64; ++n) {
      std::string be, vart;
      for (int i = 0; i < n; ++i) {
        be += "\xc2\xbc";
        vart += negyed;
      }
      EXPECT_EQ(Kodolasba(be + v.vege, "ISO-8859-2"), vart + v.vart)
          << n << " quarters, then '" << v.vege << "'";
    }
  }
}

TEST(Kodolasba, KeepsTheTextForAnUnknownEncoding) {
  EXPECT_EQ(Kodolasba("\xc3\xa9", "NO-SUCH-ENCODING"), "\xc3\xa9");
}

}  // namespace
