#ifndef FELBONTAS_INPUT_BONTAS_H_
#define FELBONTAS_INPUT_BONTAS_H_

#include <string_view>

#include "input/nevlista.h"

// Splits a component line at its commas. The character right after a comma
// always starts the next name, even a comma: 'A,,B' gives 'A' and ',B'.
void Komponens_bont(std::string_view sor, Nevlista& komponens);

// Splits a dependency line 'A,B->C' into its two sides. An arrow needs at
// least one character after it; every arrow ends a left-hand name, so
// 'A->B->C' gives the left side 'A', 'B'.
void Fugges_bont(std::string_view sor, Nevlista& bal, Nevlista& jobb);

#endif  // FELBONTAS_INPUT_BONTAS_H_
