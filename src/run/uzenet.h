#ifndef FELBONTAS_RUN_UZENET_H_
#define FELBONTAS_RUN_UZENET_H_

#include <libintl.h>

#include <initializer_list>
#include <string>
#include <string_view>

// Every sentence the tools say goes through the "felbontas" text domain.
#define _(szoveg) dgettext("felbontas", szoveg)  // NOLINT: gettext's name
#define N_(szoveg) szoveg

// The message with {1}, {2}, ... replaced by the values, in any order a
// translation puts them.
std::string Kitolt(std::string_view minta,
                   std::initializer_list<std::string_view> ertekek);

#endif  // FELBONTAS_RUN_UZENET_H_
