/*
 * Cuts lines into names in one pass, as views into the line, whose bytes must therefore outlive
 * them.
 */
#include "input/bontas.h"

void Komponens_bont(std::string_view sor, Nevlista& komponens) {
  const size_t n = sor.size();
  size_t eleje = 0;  // where the current name starts
  size_t i = 0;
  while (i < n) {
    if (sor[i] == ',') {
      komponens.push_back(sor.substr(eleje, i - eleje));
      ++i;
      eleje = i;
    }
    // Tested right after a comma as well: 'A,B' gets its 'B' in the comma's round, and 'A,' adds
    // no empty name.
    if (i + 1 == n) komponens.push_back(sor.substr(eleje, n - eleje));
    ++i;
  }
}

void Fugges_bont(std::string_view sor, Nevlista& bal, Nevlista& jobb) {
  const size_t n = sor.size();
  Nevlista* oldal = &bal;
  size_t eleje = 0;
  size_t i = 0;
  while (i < n) {
    if (sor[i] == ',') {
      oldal->push_back(sor.substr(eleje, i - eleje));
      ++i;
      eleje = i;
    }
    // In 'A->' the bound fails, so the whole line becomes one left-hand name.
    if (i + 2 < n && sor[i] == '-' && sor[i + 1] == '>') {
      bal.push_back(sor.substr(eleje, i - eleje));
      oldal = &jobb;
      i += 2;
      eleje = i;
    }
    if (i + 1 == n) {
      oldal->push_back(sor.substr(eleje, n - eleje));
      ++i;
    }
    ++i;
  }
}
