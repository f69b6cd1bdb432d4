#ifndef FELBONTAS_JELENTES_JSON_JELENTES_H_
#define FELBONTAS_JELENTES_JSON_JELENTES_H_

#include <string>
#include <vector>

#include "explain/magyarazat.h"

// The explanation as one JSON document, in English in every locale; the
// keys are listed in felbontas-magyaraz(1). Names and lines are UTF-8 as
// Bemenet::Szoveg reads them.
// With `kivonat`, a tableau too large for grids leaves out the lists of
// components and dependencies, which only the grids and steps need: what
// the page shows of a large input.
// With `mondatok`, each step also carries its sentence, as the text report
// words it, in the language it was made in: what the page shows.
void Jsonban(const Magyarazat& m, std::string& ki, bool kivonat = false,
             const std::vector<std::string>* mondatok = nullptr);
// The same document handed to `ir` in pieces as it is written.
void Jsonban(const Magyarazat& m, const Kiiro& ir, bool kivonat = false,
             const std::vector<std::string>* mondatok = nullptr);

// The document's "format": raised when a key changes its meaning or goes,
// so that a program reading it can tell.
constexpr int kJsonFormatum = 1;

#endif  // FELBONTAS_JELENTES_JSON_JELENTES_H_
