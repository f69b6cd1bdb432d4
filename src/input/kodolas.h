#ifndef FELBONTAS_INPUT_KODOLAS_H_
#define FELBONTAS_INPUT_KODOLAS_H_

#include <string>
#include <string_view>

// Input text as UTF-8: unchanged when it is valid UTF-8, else read as
// ISO 8859-2, the output file's own encoding.
std::string Utf8_kent(std::string_view szoveg);

bool Ervenyes_utf8(std::string_view szoveg);

#endif  // FELBONTAS_INPUT_KODOLAS_H_
