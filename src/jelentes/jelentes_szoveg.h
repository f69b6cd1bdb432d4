#ifndef FELBONTAS_JELENTES_JELENTES_SZOVEG_H_
#define FELBONTAS_JELENTES_JELENTES_SZOVEG_H_

#include <string>

#include "explain/magyarazat.h"
#include "jelentes/iras.h"

// The report of felbontas-magyaraz, in UTF-8, for the question asked: for
// the lossless question the attributes and components, the initial
// tableau, the chase steps, the final tableau, the verdict with its reason,
// dependency preservation and the analysis. Its size follows the input's,
// since steps and grids are left out of large tableaux.
// In the notation `j`.
void Szovegesen(const Magyarazat& m, std::string& ki,
                Jeloles j = Jeloles::kSajat);
// The same report handed to `ir` in pieces as it is written.
void Szovegesen(const Magyarazat& m, const Kiiro& ir,
                Jeloles j = Jeloles::kSajat);

#endif  // FELBONTAS_JELENTES_JELENTES_SZOVEG_H_
