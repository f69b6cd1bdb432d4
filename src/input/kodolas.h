#ifndef FELBONTAS_INPUT_KODOLAS_H_
#define FELBONTAS_INPUT_KODOLAS_H_

#include <string>
#include <string_view>

// Input text as UTF-8: unchanged from an input that is UTF-8 (`utf8`), else
// read as ISO 8859-2, the output file's own encoding. Either way distinct
// bytes give distinct text.
std::string Utf8_kent(std::string_view szoveg, bool utf8);

bool Ervenyes_utf8(std::string_view szoveg);

// Text typed for an input (a goal, a closure's attributes) in that input's
// encoding, so that its names match as the reports show them: UTF-8 text
// for an ISO 8859-2 input becomes ISO 8859-2 (where every character has a
// byte there), and text that is no UTF-8, for a UTF-8 input, is read as
// ISO 8859-2. Otherwise it is unchanged.
std::string Bemenet_kodolasaban(std::string_view szoveg, bool utf8);

#endif  // FELBONTAS_INPUT_KODOLAS_H_
