#ifndef FELBONTAS_INPUT_KODOLAS_H_
#define FELBONTAS_INPUT_KODOLAS_H_

#include <string>
#include <string_view>
#include <vector>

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

// The UTF-8 byte-order mark, which the reader skips at the start of an input.
inline constexpr std::string_view kUtf8_jel = "\xef\xbb\xbf";

inline bool Utf8_jellel(std::string_view szoveg) {
  return szoveg.substr(0, kUtf8_jel.size()) == kUtf8_jel;
}

// Whether text starts with a UTF-16 byte-order mark (FF FE or FE FF), which
// the reader refuses.
inline bool Utf16_jellel(std::string_view szoveg) {
  const std::string_view eleje = szoveg.substr(0, 2);
  return eleje == "\xff\xfe" || eleje == "\xfe\xff";
}

// Whether lines (split at '\n') read as UTF-16 text without a mark: in
// their first 4 KiB, the bytes of one parity are NUL nearly everywhere (the
// high bytes of Latin text), those of the other almost nowhere.
bool Utf16_jel_nelkul(const std::vector<std::string_view>& sorok);

// Whether lines read as no text at all: a NUL byte where the text is no
// UTF-16, or, in the first 4 KiB, more than a third of the bytes control
// characters other than tab and CR.
bool Nem_szoveg(const std::vector<std::string_view>& sorok);

#endif  // FELBONTAS_INPUT_KODOLAS_H_
