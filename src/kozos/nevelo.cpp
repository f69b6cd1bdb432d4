#include "kozos/nevelo.h"

#include <cstring>

namespace {

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

// The vowels of Hungarian past ASCII, in UTF-8, upper and lower case.
const char* const kEkezetesMaganhangzok[] = {
    "\xc3\x81", "\xc3\x89", "\xc3\x8d", "\xc3\x93", "\xc3\x96", "\xc5\x90",
    "\xc3\x9a", "\xc3\x9c", "\xc5\xb0", "\xc3\xa1", "\xc3\xa9", "\xc3\xad",
    "\xc3\xb3", "\xc3\xb6", "\xc5\x91", "\xc3\xba", "\xc3\xbc", "\xc5\xb1"};

}  // namespace

const char* Nevelo(std::string_view szo) {
  while (!szo.empty() &&
         (szo[0] == '\'' || szo[0] == '"' || szo[0] == '(' || szo[0] == '{')) {
    szo.remove_prefix(1);
  }
  if (szo.empty()) return "a";
  if (Szamjegy(szo[0])) {
    // Read by its highest group: egy, ezer, egymillió; öt, ötven, ötszáz.
    size_t n = 0;
    while (n < szo.size() && Szamjegy(szo[n])) ++n;
    return szo[0] == '5' || (szo[0] == '1' && n % 3 == 1) ? "az" : "a";
  }
  for (const char* m : kEkezetesMaganhangzok) {
    if (szo.substr(0, std::strlen(m)) == m) return "az";
  }
  const char c = szo[0];
  if (std::strchr("AEIOUaeiou", c) != nullptr) return "az";
  // A letter read as a letter: alone, or not followed by a small letter.
  const bool betukent = szo.size() == 1 || !(szo[1] >= 'a' && szo[1] <= 'z');
  return betukent && std::strchr("FLMNRSXY", c) != nullptr ? "az" : "a";
}
