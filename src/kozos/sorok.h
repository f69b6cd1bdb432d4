#ifndef FELBONTAS_KOZOS_SOROK_H_
#define FELBONTAS_KOZOS_SOROK_H_

#include <string>
#include <string_view>
#include <vector>

// Reads a whole file, or the standard input for "-". On failure returns false
// and sets `hiba` to a message naming the path and the system's reason.
bool Fajl_beolvas(const std::string& utvonal, std::string& tartalom,
                  std::string& hiba);

// Splits text into lines as a text-mode reader sees them: CRLF and LF both
// break a line, a lone CR stays in the line, a 0x1A byte ends the input, and
// the text after the last break is one more line. The lines point into
// `szoveg`.
std::vector<std::string_view> Sorokra_bont(std::string_view szoveg);

#endif  // FELBONTAS_KOZOS_SOROK_H_
