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

// A goal typed in one encoding matches the names of an input in the other:
// the typed text is brought to the input's encoding where it can be.
TEST(Bemenet_kodolasaban, BringsTypedTextToTheInputsEncoding) {
  const struct {
    std::string be;
    bool utf8;
    std::string ki;
  } esetek[] = {
      {"K\xc3\xb3"
       "d->C\xc3\xad"
       "m"s,
       false,
       "K\xf3"
       "d->C\xed"
       "m"s},  // UTF-8
      {"K\xf3"
       "d->C\xed"
       "m"s,
       false,
       "K\xf3"
       "d->C\xed"
       "m"s},  // Latin-2
      {"K\xf3"
       "d->C\xed"
       "m"s,
       true,
       "K\xc3\xb3"
       "d->C\xc3\xad"
       "m"s},
      {"K\xc3\xb3"
       "d"s,
       true,
       "K\xc3\xb3"
       "d"s},
      {"\xc5\x91\xc5\xb1"s, false, "\xf5\xfb"s},  // ő, ű
      {"\xe2\x82\xac"s, false, "\xe2\x82\xac"s},  // no euro in Latin-2
      {"A->C"s, false, "A->C"s},
      {""s, false, ""s},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Bemenet_kodolasaban(e.be, e.utf8), e.ki) << e.be << " " << e.utf8;
  }
}

}  // namespace
