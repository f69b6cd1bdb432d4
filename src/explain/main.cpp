#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "explain/json_jelentes.h"
#include "explain/magyarazat.h"
#include "explain/szoveges.h"
#include "run/memoria.h"
#include "run/parancssor.h"

namespace {

const char kHasznalat[] = "usage: felbontas-magyaraz [--json] INPUT\n";
const char kSugo[] =
    "usage: felbontas-magyaraz [--json] INPUT\n"
    "\n"
    "Explains felbontas's verdict on INPUT: prints the attributes and\n"
    "components, the initial tableau, every step of the chase, the final\n"
    "tableau, the verdict with its reason (the row that became all\n"
    "a-symbols, or the counterexample, checked) and whether the\n"
    "decomposition preserves the dependencies. \"-\" as INPUT reads standard\n"
    "input.\n"
    "\n"
    "  --json     print the explanation as one JSON document\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: the next argument is a file name\n"
    "\n"
    "See felbontas-magyaraz(1).\n";

void Hiba(const std::string& uzenet) {
  std::fputs("felbontas-magyaraz: ", stderr);
  std::fwrite(uzenet.data(), 1, uzenet.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace

int main(int argc, char** argv) {
  Memoriahiany_eseten_kilep("felbontas-magyaraz");
  const Parancs p = Parancssor({argv + 1, argv + argc}, 1, {"--json"});
  switch (p.mit) {
    case Parancs::kSugo:
      std::fputs(kSugo, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case Parancs::kVerzio:
      std::fputs("felbontas-magyaraz " FELBONTAS_VERZIO "\n", stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case Parancs::kHasznalat:
      if (!p.hiba.empty()) Hiba(p.hiba);
      std::fputs(kHasznalat, stderr);
      return 2;
    case Parancs::kFuttat:
      break;
  }
  Magyarazat m;
  std::string jelentes, hiba;
  const int allapot = Magyaraz(p.fajlok[0], m, hiba);
  if (allapot != 0) {
    Hiba(hiba);
    return allapot;
  }
  if (p.kapcsolo == "--json") {
    Jsonban(m, jelentes);
  } else {
    Szovegesen(m, jelentes);
  }
  if (std::fwrite(jelentes.data(), 1, jelentes.size(), stdout) !=
          jelentes.size() ||
      std::fflush(stdout) != 0) {
    Hiba(std::string("cannot write the report: ") + std::strerror(errno));
    return 1;
  }
  return 0;
}
