#ifndef FELBONTAS_TESTS_SEGED_H_
#define FELBONTAS_TESTS_SEGED_H_

#include <memory>
#include <string>
#include <vector>

#include "input/elemzo.h"
#include "kozos/sorok.h"

// An input text parsed as the tool parses a file. The names point into
// `szoveg`, so the object stays where it was made.
struct Elemzett {
  std::string szoveg;
  std::vector<std::string_view> sorok;
  Bemenet be;
  std::string hiba;
  bool ok = false;
};

// Name lists as strings, for comparing with the expected rows of a table.
inline std::vector<std::string> Szovegek(const Nevlista& lista) {
  return std::vector<std::string>(lista.begin(), lista.end());
}
inline std::vector<std::vector<std::string>> Szovegek(
    const std::vector<Nevlista>& listak) {
  std::vector<std::vector<std::string>> ki;
  for (const Nevlista& l : listak) ki.push_back(Szovegek(l));
  return ki;
}

inline std::unique_ptr<Elemzett> Elemez_szoveg(const std::string& szoveg) {
  auto e = std::make_unique<Elemzett>();
  e->szoveg = szoveg;
  e->sorok = Sorokra_bont(e->szoveg);
  e->ok = Elemez(e->sorok, "in.txt", e->be, e->hiba);
  return e;
}

#endif  // FELBONTAS_TESTS_SEGED_H_
