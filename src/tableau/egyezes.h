#ifndef FELBONTAS_TABLEAU_EGYEZES_H_
#define FELBONTAS_TABLEAU_EGYEZES_H_

#include <vector>

#include "input/nevlista.h"
#include "tableau/tabla.h"

// One column's symbols in row order.
using Oszlop = std::vector<Kod>;

Oszlop Oszlop_masol(const Tabla& tabla, uint32_t oszlop);

// Appends the rows whose symbol some other row holds too: the groups of equal
// symbols in order of their first row, each in ascending order.
void Van_e_egyezo(const Oszlop& oszlop, Sorlista& egyezok);

// Appends the rows that occur in every list, in the first list's order and
// without repeats.
void Multi_Van_e_egyezo(const std::vector<Sorlista>& listak, Sorlista& kozos);

// Splits `sorok` into groups of rows that hold the same symbol in every one
// of `oszlopok` at once: groups in order of their first row, rows in the
// order given.
void Csoportosit(const std::vector<Oszlop>& oszlopok, const Sorlista& sorok,
                 std::vector<Sorlista>& csoportok);

// Makes the listed rows' symbols one symbol of the column: the a-symbol if a
// listed row holds it, else the symbol that most rows hold (the earliest
// listed on a tie). Every cell with a replaced symbol takes the new one.
// Appends to `erintett` the rows whose symbol changed, and the row whose
// symbol nobody shared before.
void Beallit(Tabla& tabla, uint32_t oszlop, const Sorlista& sorok,
             Sorlista& erintett);

#endif  // FELBONTAS_TABLEAU_EGYEZES_H_
