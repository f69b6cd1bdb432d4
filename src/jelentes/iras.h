#ifndef FELBONTAS_JELENTES_IRAS_H_
#define FELBONTAS_JELENTES_IRAS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "tableau/tabla.h"

// How a report writes the pieces of its sentences: the text report takes
// them as they are, LaTeX escapes names and sets symbols as subscripts.
struct Iras {
  // A name or an input line, as UTF-8 text.
  std::string (*nev)(std::string_view utf8);
  std::string (*szimbolum)(Kod kod, uint32_t oszlop);
  // A message template: its own text, with its {N} places kept.
  std::string (*minta)(std::string_view minta);
  // The sheet's notation: arrows as → and ↠, components as R1(A,B), and
  // the names of a dependency's sides run together where every name is
  // one character (`osszeir`).
  bool tankonyvi = false;
  bool osszeir = false;
};

// How the reports write dependencies: as the tool reads them (A,B->C), or
// as an exercise sheet does (AB→C).
enum class Jeloles { kSajat, kTankonyvi };

extern const Iras kSzovegesIras;
extern const Iras kLatexIras;
const Iras& Szoveges_iras(Jeloles j);
const Iras& Latex_iras(Jeloles j);

// `ir` for a dependency's sides: in the sheet's notation their names run
// together where every name is one character.
Iras Oldalkent(const Iras& ir);

// LaTeX text as Latex_szoveg gives it, with "->" kept as typed.
std::string Latex_betu_szerint(std::string_view utf8);

// UTF-8 text as LaTeX text for pdflatex with T1 fonts: every special
// character escaped, ligatures broken, and a character that a basic TeX
// installation cannot set written as its code point, U+XXXX.
std::string Latex_szoveg(std::string_view utf8);

// A name as a tableau's column heading: past kLegtobbFejlec characters it
// is cut, with an ellipsis (the list of attributes gives it whole).
constexpr size_t kLegtobbFejlec = 24;
std::string Latex_fejlec(std::string_view utf8);

#endif  // FELBONTAS_JELENTES_IRAS_H_
