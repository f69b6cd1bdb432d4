#ifndef FELBONTAS_RUN_FUTTATAS_H_
#define FELBONTAS_RUN_FUTTATAS_H_

#include <string>

// One whole run: reads the input, decides, writes the output. Returns the
// exit status; on failure `hiba` holds the message. `figyelmeztetes` says
// how lines in the sheet's notation were read, the first of each kind.
int Futtat(const std::string& bemenet, const std::string& kimenet,
           std::string& hiba, std::string& figyelmeztetes);

#endif  // FELBONTAS_RUN_FUTTATAS_H_
