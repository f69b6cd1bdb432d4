#include "input/kodolas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// The bytes as C escapes, for a failure's label.
std::string Lathatoan(const std::string& s) {
  std::string ki;
  for (unsigned char c : s) {
    char b[8];
    std::snprintf(b, sizeof b, c < 0x20 || c >= 0x7f ? "\\x%02x" : "%c", c);
    ki += b;
  }
  return ki;
}

std::vector<std::string_view> Sorai(const std::string& s) {
  std::vector<std::string_view> ki;
  size_t i = 0;
  for (size_t j; (j = s.find('\n', i)) != std::string::npos; i = j + 1) {
    ki.push_back(std::string_view(s).substr(i, j - i));
  }
  ki.push_back(std::string_view(s).substr(i));
  return ki;
}

// What is taken for UTF-16 without a mark, and for no text at all: Latin
// text with its high bytes NUL, either way round, is UTF-16; a NUL or many
// control characters make a file no text; tabs, CRs and ISO 8859-2 letters
// do not.
TEST(Utf16_jel_nelkul, TellsUtf16AndBinaryFromText) {
  const struct {
    std::string szoveg;
    bool utf16, nem_szoveg;
  } esetek[] = {
      {"A\0,\0B\0\n\0"s, true, true},
      {"\0A\0,\0B\0\n"s, true, true},
      {"A\0"s, false, true},  // too short to tell
      {"A,B\nB,C\n\nB->C\n", false, false},
      {"A,B\r\nB\tC\r\n", false, false},
      {"N\xe9v,C\xedm\n\nN\xe9v->C\xedm\n", false, false},
      {"A,B\n\x01\x02\x03\x04\x05,C\n", false, true},
      {"A,B\n\x01,C,D,E,F,G\n", false, false},  // one control byte in many
      {"\0\0\0\0\0\0"s, false, true},           // NUL on both parities
      {"", false, false},
  };
  for (const auto& e : esetek) {
    const auto sorok = Sorai(e.szoveg);
    EXPECT_EQ(Utf16_jel_nelkul(sorok), e.utf16) << Lathatoan(e.szoveg);
    EXPECT_EQ(Nem_szoveg(sorok), e.nem_szoveg) << Lathatoan(e.szoveg);
  }
}

}  // namespace
