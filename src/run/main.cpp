#include <cstdio>
#include <string>

#include "run/futtatas.h"
#include "run/memoria.h"
#include "run/parancssor.h"
#include "run/uzenet.h"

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

// The text may hold input bytes, NUL included: all of it is written.
void Kiir(const std::string& szoveg, std::FILE* hova) {
  const std::string ki = Helyi_kodolasban(szoveg);
  std::fwrite(ki.data(), 1, ki.size(), hova);
}

}  // namespace

int main(int argc, char** argv) {
  Nyelv_beallit();
  Memoriahiany_eseten_kilep("felbontas");
  const Parancs p = Parancssor({argv + 1, argv + argc}, 2);
  Valasz v;
  if (Kapcsolora_valaszol(p, "felbontas", kHasznalat, kSugo, v)) {
    Kiir(v.kimenet, stdout);
    Kiir(v.hibakimenet, stderr);
    return std::fflush(stdout) == 0 ? v.allapot : 1;
  }
  std::string hiba;
  const int allapot = Futtat(p.fajlok[0], p.fajlok[1], hiba);
  if (allapot != 0) Kiir("felbontas: " + hiba + "\n", stderr);
  return allapot;
}
