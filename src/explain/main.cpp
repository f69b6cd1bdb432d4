#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "explain/magyarazat.h"

namespace {

void Hiba(const std::string& uzenet) {
  std::fputs("felbontas-magyaraz: ", stderr);
  std::fwrite(uzenet.data(), 1, uzenet.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: felbontas-magyaraz INPUT\n", stderr);
    return 2;
  }
  std::string jelentes, hiba;
  const int allapot = Magyaraz(argv[1], jelentes, hiba);
  if (allapot != 0) {
    Hiba(hiba);
    return allapot;
  }
  if (std::fwrite(jelentes.data(), 1, jelentes.size(), stdout) !=
          jelentes.size() ||
      std::fflush(stdout) != 0) {
    Hiba(std::string("cannot write the report: ") + std::strerror(errno));
    return 1;
  }
  return 0;
}
