#include "input/kodolas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Valid UTF-8 stays; anything else, overlong forms, surrogates and code
// points beyond Unicode included, is read byte by byte as ISO 8859-2.
TEST(Ervenyes_utf8, DecidesTheReadingOfAText) {
  const struct {
    std::string be, ki;
  } esetek[] = {
      {""s, ""s},
      {"Szam"s, "Szam"s},
      {"Sz\xc3\xa1m"s, "Sz\xc3\xa1m"s},
      {"Sz\xe1m"s, "Sz\xc3\xa1m"s},
      {"\xf5\xfb"s, "\xc5\x91\xc5\xb1"s},
      {"\xa1\xff"s, "\xc4\x84\xcb\x99"s},
      {"A\0B"s, "A\0B"s},
      {"\xc3"s, "\xc4\x82"s},
      {"\xc0\x80"s, "\xc5\x94\xc2\x80"s},
      {"\xe0\x80\xaf"s, "\xc5\x95\xc2\x80\xc5\xbb"s},
      {"\xed\xa0\x80"s, "\xc3\xad\xc2\xa0\xc2\x80"s},
      {"\xf4\x90\x80\x80"s, "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"s},
      {"\xf0\x9f\x98\x80"s, "\xf0\x9f\x98\x80"s},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Utf8_kent(e.be, Ervenyes_utf8(e.be)), e.ki) << e.be;
  }
}

// An input is read one way throughout: a name that is valid UTF-8 on its
// own is read as ISO 8859-2 when the input as a whole is not UTF-8, so two
// different names never read alike.
TEST(Utf8_kent, ReadsEveryNameTheWayOfTheWholeInput) {
  const struct {
    std::string be;
    bool utf8;
    std::string ki;
  } esetek[] = {
      {"\xc3\xa9"s, true, "\xc3\xa9"s},
      {"\xc3\xa9"s, false, "\xc4\x82\xc5\xa0"s},
      {"\xe9"s, false, "\xc3\xa9"s},
      {"AB"s, false, "AB"s},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Utf8_kent(e.be, e.utf8), e.ki) << e.be << " " << e.utf8;
  }
}

}  // namespace
