#ifndef FELBONTAS_RUN_FUTTATAS_H_
#define FELBONTAS_RUN_FUTTATAS_H_

#include <string>

// One whole run: reads the input, decides, writes the output. Returns the
// exit status; on failure `hiba` holds the message.
int Futtat(const std::string& bemenet, const std::string& kimenet,
           std::string& hiba);

#endif  // FELBONTAS_RUN_FUTTATAS_H_
