#include <cstdio>
#include <string>

#include "run/futtatas.h"
#include "run/memoria.h"
#include "run/parancssor.h"

namespace {

const char kHasznalat[] = "usage: felbontas INPUT OUTPUT\n";
const char kSugo[] =
    "usage: felbontas INPUT OUTPUT\n"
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
    "felbontas-magyaraz INPUT explains the verdict. See felbontas(1).\n";

// The message may name input bytes, NUL included: write them all.
void Hiba(const std::string& uzenet) {
  std::fputs("felbontas: ", stderr);
  std::fwrite(uzenet.data(), 1, uzenet.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace

int main(int argc, char** argv) {
  Memoriahiany_eseten_kilep("felbontas");
  const Parancs p = Parancssor({argv + 1, argv + argc}, 2);
  switch (p.mit) {
    case Parancs::kSugo:
      std::fputs(kSugo, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case Parancs::kVerzio:
      std::fputs("felbontas " FELBONTAS_VERZIO "\n", stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case Parancs::kHasznalat:
      if (!p.hiba.empty()) Hiba(p.hiba);
      std::fputs(kHasznalat, stderr);
      return 2;
    case Parancs::kFuttat:
      break;
  }
  std::string hiba;
  const int allapot = Futtat(p.fajlok[0], p.fajlok[1], hiba);
  if (allapot != 0) Hiba(hiba);
  return allapot;
}
