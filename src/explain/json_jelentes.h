#ifndef FELBONTAS_EXPLAIN_JSON_JELENTES_H_
#define FELBONTAS_EXPLAIN_JSON_JELENTES_H_

#include <string>

#include "explain/magyarazat.h"

// The explanation as one JSON document, in English in every locale; the
// keys are listed in felbontas-magyaraz(1). Names and lines are UTF-8 as
// Bemenet::Szoveg reads them.
void Jsonban(const Magyarazat& m, std::string& ki);

#endif  // FELBONTAS_EXPLAIN_JSON_JELENTES_H_
