/*
 * Checks the two orders used for names and the lookup of a name's column. Lex_Rendez sorts by
 * bytes, and Index gives a name's position in a list sorted that way. Olvasva_elobb orders names
 * as a reader would, with runs of digits as numbers, and Olvasasi_sorrendben applies that order to
 * column positions. Fixed tables cover the edge cases, and random names are compared with a slow,
 * written-out version of the reading order.
 */
#include "input/nevlista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Szavak = std::vector<std::string>;

// Bytes compare as unsigned, so '\xe9' comes after 'e', and a prefix comes before the longer name.
// Repeated names are all kept.
TEST(LexRendez, SortsBytewiseAscending) {
  const std::string sentinel(34, 'Z');
  const struct {
    Szavak be, ki;
  } esetek[] = {
      {{"C", "A", "B"}, {"A", "B", "C"}},
      {{"AB", "B", "A"}, {"A", "AB", "B"}},
      {{}, {}},
      {{"B", "A", "A"}, {"A", "A", "B"}},
      // Names at or above the old 34-'Z' bound sort like any other.
      {{"b", "a", sentinel + "Z", "Z"}, {"Z", sentinel + "Z", "a", "b"}},
      {{"\xe9", "e", "\x01"}, {"\x01", "e", "\xe9"}},
      {{"", "A"}, {"", "A"}},
  };
  for (const auto& e : esetek) {
    Nevlista lista(e.be.begin(), e.be.end());
    Lex_Rendez(lista);
    EXPECT_EQ(Szavak(lista.begin(), lista.end()), e.ki)
        << "list of " << e.be.size() << " starting '"
        << (e.be.empty() ? "" : e.be[0]) << "'";
  }
}

TEST(LexRendez, MergesWithAnAlreadySortedFront) {
  const struct {
    Szavak be;
    // How many leading names are already in order. In A,C,B,A with 2, the front A,C is sorted and
    // B,A is not; 0 promises nothing about the front.
    size_t rendezett;
    Szavak ki;
  } esetek[] = {
      {{"A", "C", "B", "A"}, 2, {"A", "A", "B", "C"}},
      {{"B", "C", "D", "A"}, 3, {"A", "B", "C", "D"}},
      {{"A", "B"}, 2, {"A", "B"}},
      {{"B", "A"}, 0, {"A", "B"}},
  };
  for (const auto& e : esetek) {
    Nevlista lista(e.be.begin(), e.be.end());
    Lex_Rendez(lista, e.rendezett);
    EXPECT_EQ(Szavak(lista.begin(), lista.end()), e.ki)
        << e.be[0] << e.be[1] << " sorted up to " << e.rendezett;
  }
}

// Column 0 is a real answer, here for the empty name, so absence needs nullopt. Case and trailing
// spaces count: 'b' and 'A ' are not found.
TEST(Index, FindsTheColumnOfANameOrNothing) {
  const Nevlista attributumok = {"", "A", "AB", "B", "a"};
  const struct {
    std::string nev;
    std::optional<uint32_t> oszlop;
  } esetek[] = {
      {"", 0},
      {"A", 1},
      {"AB", 2},
      {"B", 3},
      {"a", 4},
      {"C", std::nullopt},
      {"A ", std::nullopt},
      {"b", std::nullopt},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Index(attributumok, e.nev), e.oszlop) << "name '" << e.nev << "'";
  }
  EXPECT_EQ(Index({}, "A"), std::nullopt);
}

// The 20-digit case exceeds 64 bits, so digit runs cannot be compared by converting them to
// integers.
TEST(OlvasvaElobb, ReadsRunsOfDigitsAsNumbers) {
  const struct {
    std::string a, b;
    bool elobb;
  } esetek[] = {
      {"A2", "A10", true},
      {"A10", "A2", false},
      {"A9", "A9x", true},
      {"A2x", "A10a", true},
      {"City", "Zip", true},
      {"Zip", "City", false},
      {"A01", "A1", true},  // alike as numbers: byte order
      {"A1", "A01", false},
      {"A007", "A8", true},
      {"A1", "A1", false},
      {"x2y10", "x2y9", false},
      {"x10y1", "x9y2", false},
      {"A", "A0", true},
      {"A-", "A1", true},  // '-' is below the digits
      {"A1", "A_", true},  // '_' above them
      {"", "0", true},
      {"99999999999999999999", "100000000000000000000", true},
      {"\xe9\x32", "\xe9\x31\x30", true},  // é2, é10 in ISO 8859-2
  };
  for (const auto& e : esetek)
    EXPECT_EQ(Olvasva_elobb(e.a, e.b), e.elobb) << e.a << " before " << e.b;
}

// The order written out: each name as its tokens, a number as (digits
// without leading zeros, by length then digits), any other byte alone.
bool Naiv_elobb(const std::string& a, const std::string& b) {
  const auto jegyek = [](const std::string& s) {
    std::vector<std::pair<int, std::string>> ki;
    for (size_t i = 0; i < s.size();) {
      if (!isdigit(static_cast<unsigned char>(s[i]))) {
        // The first number ranks the token: bytes below '0' come before numbers (1), other bytes
        // after them. Hence 'A-', 'A1', 'A_' in that order.
        ki.push_back({static_cast<unsigned char>(s[i]) < '0' ? 0 : 2,
                      std::string(1, s[i])});
        ++i;
        continue;
      }
      size_t v = i;
      while (v < s.size() && isdigit(static_cast<unsigned char>(s[v]))) ++v;
      std::string szam = s.substr(i, v - i);
      // Strips leading zeros but leaves one digit: '007' becomes '7', and '000', where the search
      // finds nothing, becomes '0'.
      szam.erase(0, std::min(szam.find_first_not_of('0'), szam.size() - 1));
      // The length goes in front so that fewer digits sort first: 2 before 10, as 1 is less than
      // 2. One char is enough for the short names used here.
      ki.push_back({1, std::string(1, static_cast<char>(szam.size())) + szam});
      i = v;
    }
    return ki;
  };
  const auto ja = jegyek(a);
  const auto jb = jegyek(b);
  // Names with equal tokens, such as A01 and A1, fall back to byte order, so only identical names
  // tie.
  if (ja != jb) return ja < jb;
  return a < b;
}

TEST(OlvasvaElobb, AgreesWithTheTokensAndIsAnOrder) {
  std::mt19937 gen(7);
  // The doubled '0' makes leading zeros, and so names equal as numbers, more frequent.
  const std::string abc = "0019Aa-_";
  for (int kor = 0; kor < 200; ++kor) {
    Szavak nevek;
    for (int i = 0; i < 12; ++i) {
      std::string s;
      for (int h = gen() % 6; h > 0; --h) s += abc[gen() % abc.size()];
      nevek.push_back(s);
    }
    for (const std::string& a : nevek)
      for (const std::string& b : nevek)
        ASSERT_EQ(Olvasva_elobb(a, b), Naiv_elobb(a, b))
            << "'" << a << "' before '" << b << "'";
  }
}

// Positions refer to the bytewise list, where A10 (1) precedes A2 (2). So {0,1,2} becomes {0,2,1}:
// A1, A2, A10.
TEST(OlvasasiSorrendben, ReordersOnlyWhatReadsOtherwise) {
  const Nevlista attributumok = {"A1", "A10", "A2", "B", "C"};
  const struct {
    std::vector<uint32_t> be, ki;
  } esetek[] = {
      {{0, 1, 2}, {0, 2, 1}},
      {{1, 2, 3}, {2, 1, 3}},
      {{0, 3, 4}, {0, 3, 4}},
      {{}, {}},
      {{1}, {1}},
  };
  for (const auto& e : esetek) {
    std::string cimke;
    for (uint32_t p : e.be) cimke += std::to_string(p) + " ";
    EXPECT_EQ(Olvasasi_sorrendben(e.be, attributumok), e.ki) << cimke;
  }
}

}  // namespace
