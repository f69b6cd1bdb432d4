#include <cstdio>
#include <string>

#include "run/foprogram.h"
#include "run/futtatas.h"

namespace {

const char kHasznalat[] = N_("usage: felbontas INPUT OUTPUT\n");
const char kSugo[] = N_(
    "\n"
    "Decides with the tableau (chase) test whether the decomposition in INPUT\n"
    "is lossless-join under its functional dependencies, and writes OUTPUT:\n"
    "the input, line by line, then the verdict line, "
    "\"vesztes\xc3\xa9gmentes\"\n"
    "(lossless) or \"nem vesztes\xc3\xa9gmentes\". OUTPUT is replaced whole "
    "or\n"
    "not at all. \"-\" as INPUT reads standard input, and as OUTPUT writes\n"
    "standard output.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: the next arguments are file names\n"
    "\n"
    "felbontas-magyaraz INPUT explains the verdict. See felbontas(1).\n");

}  // namespace

int main(int argc, char** argv) {
  Parancs p;
  int allapot = 0;
  if (Indul(argc, argv, "felbontas", 2, {}, kHasznalat, kSugo, p, allapot)) {
    return allapot;
  }
  std::string hiba;
  allapot = Futtat(p.fajlok[0], p.fajlok[1], hiba);
  if (allapot != 0) Kiir("felbontas: " + hiba + "\n", stderr);
  return allapot;
}
