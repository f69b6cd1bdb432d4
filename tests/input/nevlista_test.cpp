/*
 * Checks sorting and lookup of name lists against tables of expected results. Lex_Rendez puts a
 * list in byte order in place, either whole or by joining an unsorted tail to a front already in
 * order, and Index gives the position of a name in a list kept in that order.
 */
#include "input/nevlista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Szavak = std::vector<std::string>;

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
  // Bytes count as unsigned: "\x01", "e" (0x65), "\xe9"; signed chars would put "\xe9" first.
  // Duplicates are kept.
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
    // `rendezett` counts the leading names already in order: for A,C,B,A and 2 only B,A must be
    // worked into A,C.
    Lex_Rendez(lista, e.rendezett);
    EXPECT_EQ(Szavak(lista.begin(), lista.end()), e.ki)
        << e.be[0] << e.be[1] << " sorted up to " << e.rendezett;
  }
}

TEST(Index, FindsTheColumnOfANameOrNothing) {
  // In byte order "B" comes before "a", so the missing "C" would fall between them.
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

}  // namespace
