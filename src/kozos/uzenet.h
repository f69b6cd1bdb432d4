#ifndef FELBONTAS_KOZOS_UZENET_H_
#define FELBONTAS_KOZOS_UZENET_H_

#include <libintl.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Every sentence the tools say goes through the "felbontas" text domain.
#define _(szoveg) dgettext("felbontas", szoveg)  // NOLINT: gettext's name
#define N_(szoveg) szoveg

// The message with {1}, {2}, ... replaced by the values, in any order a
// translation puts them; {a1} and {A1} give the Hungarian article before
// value 1 (Nevelo), in small or capital letter.
std::string Kitolt(std::string_view minta,
                   std::initializer_list<std::string_view> ertekek);

// Row numbers (1-based) as a list for "rows {N}": "1, 2 and 3" in English,
// "1., a 2. és a 3" in Hungarian, where the sentence adds the first article
// and the last period.
std::string Sorok_listaja(const std::vector<uint64_t>& sorok);

// Takes the language and encoding from the environment (LC_ALL,
// LC_MESSAGES, LANG, LANGUAGE) and finds the catalogs beside the program:
// ../share/locale once installed, ./locale in the build tree. The catalogs
// give UTF-8.
void Nyelv_beallit();

// UTF-8 text in the locale's encoding, as the tools print it. The C and
// POSIX locales, whose encoding is ASCII, get UTF-8 as it is.
std::string Helyi_kodolasban(const std::string& utf8);

// UTF-8 text in the encoding `kodolas`, as iconv names it, with what it
// cannot show transliterated. Bytes that are no UTF-8 are kept as they are.
std::string Kodolasba(const std::string& utf8, const char* kodolas);

#endif  // FELBONTAS_KOZOS_UZENET_H_
