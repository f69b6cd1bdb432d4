#ifndef FELBONTAS_INPUT_KODOLAS_H_
#define FELBONTAS_INPUT_KODOLAS_H_

#include <string>
#include <string_view>

// Input text as UTF-8: unchanged from an input that is UTF-8 (`utf8`), else
// read as ISO 8859-2, the output file's own encoding. Either way distinct
// bytes give distinct text.
std::string Utf8_kent(std::string_view szoveg, bool utf8);

bool Ervenyes_utf8(std::string_view szoveg);

#endif  // FELBONTAS_INPUT_KODOLAS_H_
