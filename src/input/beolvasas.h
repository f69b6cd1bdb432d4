#ifndef FELBONTAS_INPUT_BEOLVASAS_H_
#define FELBONTAS_INPUT_BEOLVASAS_H_

#include <string>
#include <string_view>
#include <vector>

#include "input/elemzo.h"

// The input file, read and checked in full. Its lines and names point into
// `tartalom`, so it is neither copied nor moved.
struct Beolvasott {
  Beolvasott() = default;
  Beolvasott(const Beolvasott&) = delete;
  Beolvasott& operator=(const Beolvasott&) = delete;

  std::string tartalom;
  std::vector<std::string_view> sorok;  // point into tartalom
  Bemenet bemenet;
};

// Reads, splits and parses the input file. On failure sets `hiba`.
bool Beolvas(const std::string& utvonal, Beolvasott& be, std::string& hiba);

// The same for input bytes already in `be.tartalom`, named `nev` in
// messages.
bool Elemez_tartalmat(const std::string& nev, Beolvasott& be,
                      std::string& hiba);

#endif  // FELBONTAS_INPUT_BEOLVASAS_H_
