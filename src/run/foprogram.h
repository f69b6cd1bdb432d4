#ifndef FELBONTAS_RUN_FOPROGRAM_H_
#define FELBONTAS_RUN_FOPROGRAM_H_

// What the two executables' mains share: the start, and writing text in the
// locale's encoding. Only the mains include this; the library never prints.
#include <cstdio>
#include <string>
#include <vector>

#include "kozos/uzenet.h"
#include "run/memoria.h"
#include "run/parancssor.h"

// The text may hold input bytes, NUL included: all of it is written.
inline void Kiir(const std::string& utf8, std::FILE* hova) {
  const std::string ki = Helyi_kodolasban(utf8);
  std::fwrite(ki.data(), 1, ki.size(), hova);
}

// Sets up the language and the handling of exhausted memory, and reads the
// command line. True when it was --help, --version or a usage error, which
// it has answered, with the exit status in `allapot`.
inline bool Indul(int argc, char** argv, const char* program, size_t kell,
                  const std::vector<std::string>& kapcsolok,
                  const char* hasznalat, const char* sugo, Parancs& p,
                  int& allapot) {
  Nyelv_beallit();
  Memoriahiany_eseten_kilep(program);
  p = Parancssor({argv + 1, argv + argc}, kell, kapcsolok);
  Valasz v;
  if (!Kapcsolora_valaszol(p, program, hasznalat, sugo, v)) return false;
  Kiir(v.kimenet, stdout);
  Kiir(v.hibakimenet, stderr);
  allapot = std::fflush(stdout) == 0 ? v.allapot : 1;
  return true;
}

#endif  // FELBONTAS_RUN_FOPROGRAM_H_
