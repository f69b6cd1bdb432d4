#ifndef FELBONTAS_RUN_FOPROGRAM_H_
#define FELBONTAS_RUN_FOPROGRAM_H_

// What the two executables' mains share: the start, and writing text in the
// locale's encoding. Only the mains include this; the library never prints.
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// A refusal as it is printed: each of its lines that starts a message, not
// a hint indented under one, begins with the program's name, so that every
// such line stands alone ("felbontas: in.txt:5: ...").
inline std::string Hibakent(const char* program, const std::string& hiba) {
  std::string ki;
  size_t eleje = 0;
  while (eleje <= hiba.size()) {
    size_t vege = hiba.find('\n', eleje);
    if (vege == std::string::npos) vege = hiba.size();
    if (eleje == 0 || (vege > eleje && hiba[eleje] != ' ')) {
      ki += std::string(program) + ": ";
    }
    ki.append(hiba, eleje, vege - eleje);
    ki += '\n';
    eleje = vege + 1;
  }
  return ki;
}

// Writes everything still buffered on stdout; a failure, as coreutils'
// close_stdout reports it, is "PROGRAM: write error: REASON" and status 1.
inline bool Kimenet_lezar(const char* program) {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return true;
  const int hiba = errno;
  Kiir(std::string(program) + ": " +
           Kitolt(_("write error: {1}"), {std::strerror(hiba)}) + "\n",
       stderr);
  return false;
}

// Sets up the language and the handling of exhausted memory, and reads the
// command line (see Parancssor). True when it was --help, --version or a
// usage error, which it has answered, with the exit status in `allapot`.
inline bool Indul(int argc, char** argv, const char* program, size_t kell,
                  size_t legfeljebb, const std::vector<Kapcsolo>& kapcsolok,
                  const char* hasznalat, const char* sugo, Parancs& p,
                  int& allapot) {
  Nyelv_beallit();
  Memoriahiany_eseten_kilep(program);
  p = Parancssor(program, {argv + 1, argv + argc}, kell, legfeljebb, kapcsolok);
  Valasz v;
  if (!Kapcsolora_valaszol(p, program, hasznalat, sugo, v)) return false;
  Kiir(v.kimenet, stdout);
  Kiir(v.hibakimenet, stderr);
  allapot = Kimenet_lezar(program) ? v.allapot : 1;
  return true;
}

#endif  // FELBONTAS_RUN_FOPROGRAM_H_
