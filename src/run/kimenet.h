#ifndef FELBONTAS_RUN_KIMENET_H_
#define FELBONTAS_RUN_KIMENET_H_

#include <string>
#include <string_view>
#include <vector>

// Writes the echo of `sorok`, each line followed by a line break, then the
// verdict line. Any failure to create, write, flush or close the file is
// reported in `hiba`.
bool Kimenet_ir(const std::string& utvonal,
                const std::vector<std::string_view>& sorok,
                std::string_view verdikt, std::string& hiba);

// True when both paths name one existing file, however spelled or linked.
bool Ugyanaz_a_fajl(const std::string& egyik, const std::string& masik);

#endif  // FELBONTAS_RUN_KIMENET_H_
