#ifndef FELBONTAS_JELENTES_LATEX_H_
#define FELBONTAS_JELENTES_LATEX_H_

#include <string>

#include "explain/magyarazat.h"

// The explanation as a standalone LaTeX document in UTF-8, for pdflatex
// with the packages of a basic TeX installation: the same sections as the
// text report, the tableaux as tabulars of subscripted symbols (a_{1},
// b_{2,1}), scaled down to fit the page when they are wide or long.
void Latexben(const Magyarazat& m, std::string& ki);

#endif  // FELBONTAS_JELENTES_LATEX_H_
