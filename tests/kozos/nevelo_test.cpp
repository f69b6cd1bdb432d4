#include "kozos/nevelo.h"

#include <gtest/gtest.h>

#include <string>

#include "kozos/uzenet.h"

namespace {

// The article as a Hungarian reads the word aloud.
TEST(Nevelo, FollowsTheReadingAloud) {
  const struct {
    const char* szo;
    const char* nevelo;
  } esetek[] = {
      // Numbers, by their highest group: egy, öt, ötven, ezer, egymillió.
      {"1", "az"},
      {"2", "a"},
      {"5", "az"},
      {"10", "a"},
      {"15", "a"},
      {"50", "az"},
      {"100", "a"},
      {"500", "az"},
      {"1000", "az"},
      {"1999", "az"},
      {"2000", "a"},
      {"5000", "az"},
      {"10000", "a"},
      {"100000", "a"},
      {"1000000", "az"},
      {"3.", "a"},
      {"1.", "az"},
      // Names: a vowel, a letter whose name starts with one, another.
      {"A", "az"},
      {"Isbn", "az"},
      {"\xc3\x89rt\xc3\xa9k", "az"},  // Érték
      {"\xc5\x90r", "az"},
      {"\xc3\xbcgy", "az"},  // Őr, ügy
      {"F", "az"},
      {"L", "az"},
      {"M", "az"},
      {"N", "az"},
      {"R", "az"},
      {"S", "az"},
      {"X", "az"},
      {"SQL", "az"},
      {"F1", "az"},
      {"B", "a"},
      {"K\xc3\xb3"
       "d",
       "a"},
      {"Sz\xc3\xa1m", "a"},
      {"Name", "a"},
      {"Fizetes", "a"},
      {"C", "a"},
      // Quoted, as messages write names.
      {"'A'", "az"},
      {"'B->C'", "a"},
      // Sets in braces, as the derivation writes components.
      {"{Isbn,Title}", "az"},
      {"{City,Zip}", "a"},
      {"", "a"},
  };
  for (const auto& e : esetek) EXPECT_STREQ(Nevelo(e.szo), e.nevelo) << e.szo;
}

// A translation asks for the article with {aN} or {AN}.
TEST(Kitolt, PutsTheArticleWhereATranslationAsks) {
  const struct {
    const char* minta;
    std::string ki;
  } esetek[] = {
      {"{A1} {1}. sor", "Az 1. sor"},
      {"{a2} {2}. sor", "a 2. sor"},
      {"{a1} {1}. \xc3\xa9s {a2} {2}. sor", "az 1. \xc3\xa9s a 2. sor"},
      {"{1}: {a3} '{3}'", "1: az 'F'"},
      {"{a9} {9}", "{a9} {9}"},  // no such value: kept
      {"{b1}", "{b1}"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Kitolt(e.minta, {"1", "2", "F"}), e.ki) << e.minta;
  }
}

}  // namespace
