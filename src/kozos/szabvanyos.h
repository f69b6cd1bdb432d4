#ifndef FELBONTAS_KOZOS_SZABVANYOS_H_
#define FELBONTAS_KOZOS_SZABVANYOS_H_

#include <string>

#include "kozos/uzenet.h"

// "-" names the standard input as INPUT and the standard output as OUTPUT.
constexpr char kSzabvanyos[] = "-";

// How a path is named in messages.
inline std::string Bemenet_neve(const std::string& utvonal) {
  return utvonal == kSzabvanyos ? _("standard input") : utvonal;
}
inline std::string Kimenet_neve(const std::string& utvonal) {
  return utvonal == kSzabvanyos ? _("standard output") : utvonal;
}

#endif  // FELBONTAS_KOZOS_SZABVANYOS_H_
