#ifndef FELBONTAS_KOZOS_NEVELO_H_
#define FELBONTAS_KOZOS_NEVELO_H_

#include <string_view>

// The Hungarian definite article before `szo` (UTF-8), as it is read
// aloud: "az" before a vowel; before a number by its reading (az 1., az 5.,
// az 50., az 1000., a 2., a 10., a 100.); before a letter read as a letter
// whose name starts with a vowel (az F, az L, az M, az N, az R, az S, az X,
// az Y, az SQL); "a" otherwise (a B, a Kód, a Szám). Quotes and opening
// brackets in front are passed over: az {A,B}.
const char* Nevelo(std::string_view szo);

#endif  // FELBONTAS_KOZOS_NEVELO_H_
