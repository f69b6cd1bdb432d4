#ifndef FELBONTAS_INPUT_TIPPEK_H_
#define FELBONTAS_INPUT_TIPPEK_H_

#include <string>
#include <string_view>
#include <vector>

#include "input/elemzo.h"

// A slip an input probably holds, which changes nothing of what is read:
// its line (1-based; 0 for the whole input) and the words that name it, an
// English message with up to two values (UTF-8), which the text and LaTeX
// reports translate and the JSON keeps as it is.
struct Tipp {
  size_t sor = 0;
  const char* minta = "";
  std::string elso, masodik;

  std::string Szoveg() const;  // in the locale's language
  std::string Angolul() const;
};

// The slips of an input read in full: a component line holding '->' (the
// empty line before the dependencies is probably missing), a name that
// begins or ends with a space, and an empty component section.
void Tippek(const std::vector<std::string_view>& sorok, const Bemenet& be,
            std::vector<Tipp>& ki);

// The slip that explains why the dependency name `nev` is no attribute,
// as far as `be` was read: attribute names run together ('AB' for A,B), a
// name with a space more or less than an attribute's, one of the slips
// above. Empty when none does.
std::string Magyarazo_tipp(const std::vector<std::string_view>& sorok,
                           const Bemenet& be, Nev nev);

// "WHERE: 'NAME' does not occur in any component", with the slip that
// explains it on a second line when there is one.
std::string Ismeretlen_tippel(const std::string& hely,
                              const std::vector<std::string_view>& sorok,
                              const Bemenet& be, Nev nev);

#endif  // FELBONTAS_INPUT_TIPPEK_H_
