/*
 * Runs the command line from arguments to exit status. Indul settles the options first, Magyaraz
 * fills m from the one input, and either Jsonban or Szovegesen turns m into a single string that
 * is written at the end. A failure at any stage leaves through its own return, so no part of a
 * report reaches stdout when the explanation fails.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "explain/json_jelentes.h"
#include "explain/magyarazat.h"
#include "explain/szoveges.h"
#include "run/foprogram.h"

namespace {

const char kHasznalat[] = N_("usage: felbontas-magyaraz [--json] INPUT\n");
const char kSugo[] = N_(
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
    "See felbontas-magyaraz(1).\n");

}  // namespace

int main(int argc, char** argv) {
  Parancs p;
  int allapot = 0;
  // A true result ends the run with the status left in allapot; past this point p.fajlok[0] is
  // read without a further check.
  if (Indul(argc, argv, "felbontas-magyaraz", 1, {"--json"}, kHasznalat, kSugo,
            p, allapot)) {
    return allapot;
  }
  Magyarazat m;
  std::string jelentes, hiba;
  allapot = Magyaraz(p.fajlok[0], m, hiba);
  if (allapot != 0) {
    Kiir("felbontas-magyaraz: " + hiba + "\n", stderr);
    return allapot;
  }
  // The JSON document is UTF-8 in every locale; the report is the locale's.
  if (p.kapcsolo == "--json") {
    Jsonban(m, jelentes);
  } else {
    Szovegesen(m, jelentes);
    jelentes = Helyi_kodolasban(jelentes);
  }
  // The flush belongs to the test: stdout is buffered, so fwrite can accept bytes that a full disk
  // refuses later, and the program would then exit with 0.
  if (std::fwrite(jelentes.data(), 1, jelentes.size(), stdout) !=
          jelentes.size() ||
      std::fflush(stdout) != 0) {
    Kiir("felbontas-magyaraz: " +
             Kitolt(_("cannot write the report: {1}"), {std::strerror(errno)}) +
             "\n",
         stderr);
    return 1;
  }
  return 0;
}
