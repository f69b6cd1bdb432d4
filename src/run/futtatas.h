#ifndef FELBONTAS_RUN_FUTTATAS_H_
#define FELBONTAS_RUN_FUTTATAS_H_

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

// True when the decomposition is lossless.
bool Vesztesegmentes_e(const Bemenet& be);

// One whole run: reads the input, decides, writes the output. Returns the
// exit status; on failure `hiba` holds the message.
int Futtat(const std::string& bemenet, const std::string& kimenet,
           std::string& hiba);

#endif  // FELBONTAS_RUN_FUTTATAS_H_
