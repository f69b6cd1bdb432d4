#include <cstdio>
#include <string>

#include "run/futtatas.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: felbontas INPUT OUTPUT\n", stderr);
    return 2;
  }
  std::string hiba;
  const int allapot = Futtat(argv[1], argv[2], hiba);
  if (allapot != 0) {
    // The message may name input bytes, NUL included: write them all.
    std::fputs("felbontas: ", stderr);
    std::fwrite(hiba.data(), 1, hiba.size(), stderr);
    std::fputc('\n', stderr);
  }
  return allapot;
}
