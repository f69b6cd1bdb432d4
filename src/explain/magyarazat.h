#ifndef FELBONTAS_EXPLAIN_MAGYARAZAT_H_
#define FELBONTAS_EXPLAIN_MAGYARAZAT_H_

#include <string>

// The report of felbontas-magyaraz on one input file: the attributes and
// components, the initial tableau, every step of the chase, the final
// tableau, the verdict with its reason, and dependency preservation.
// Returns the exit status: 0 with the report in `jelentes`; 1 for an input
// that felbontas refuses, 3 for a failed self-check, with `hiba` set.
int Magyaraz(const std::string& utvonal, std::string& jelentes,
             std::string& hiba);

#endif  // FELBONTAS_EXPLAIN_MAGYARAZAT_H_
