#ifndef FELBONTAS_JELENTES_LATEX_H_
#define FELBONTAS_JELENTES_LATEX_H_

#include <string>

#include "explain/magyarazat.h"
#include "jelentes/iras.h"

// The explanation as a standalone LaTeX document in UTF-8, for pdflatex
// with the packages of a basic TeX installation: the same sections as the
// text report, the tableaux as tabulars of subscripted symbols (a_{1},
// b_{2,1}), scaled down to fit the page when they are wide or long.
// In the notation `j`.
void Latexben(const Magyarazat& m, std::string& ki,
              Jeloles j = Jeloles::kSajat);

#endif  // FELBONTAS_JELENTES_LATEX_H_
