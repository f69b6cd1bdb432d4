// The page's entry points: one run on the input bytes, then its results as
// byte ranges that the page copies out of the module's memory.
#include <libintl.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "explain/json_jelentes.h"
#include "explain/latex.h"
#include "explain/magyarazat.h"
#include "explain/szoveges.h"
#include "kozos/kimenet.h"
#include "tableau/lancolas.h"

namespace {

// What the last run gave: the JSON document, the text report, the output
// file as felbontas writes it, the message of a refusal, the LaTeX
// document, and the JSON the page shows when it differs from the first
// (that of a large tableau, without its long lists).
std::string eredmenyek[6];

}  // namespace

extern "C" {

// The C library's gettext reads a catalog through this. Its own version maps
// the file with mmap, which faults in this emscripten (3.1.6); reading the
// file into memory, which is kept as a mapping would be, does the same.
const unsigned char* __map_file(const char* nev, size_t* meret) {
  std::FILE* f = std::fopen(nev, "rb");
  if (f == nullptr) return nullptr;
  std::string tartalom;
  char puffer[4096];
  for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) {
    tartalom.append(puffer, n);
  }
  std::fclose(f);
  auto* p = static_cast<unsigned char*>(std::malloc(tartalom.size() + 1));
  if (p == nullptr) return nullptr;
  tartalom.copy(reinterpret_cast<char*>(p), tartalom.size());
  *meret = tartalom.size();
  return p;
}

// Explains `hossz` bytes of input, or, when `cel_hossz` is not negative,
// answers whether the dependency in the `cel_hossz` bytes at `cel` follows;
// the report and the LaTeX document are in Hungarian when `magyar` is set
// (from the catalog embedded at /locale). Returns the exit status of
// felbontas-magyaraz (0, 1 or 3).
int fb_futtat(const char* adat, int hossz, const char* cel, int cel_hossz,
              int magyar) {
  for (std::string& e : eredmenyek) e.clear();
  Magyarazat m;
  m.be.tartalom.assign(adat, hossz);
  const int allapot =
      cel_hossz < 0 ? Magyaraz_tartalmat("", m, eredmenyek[3])
                    : Kovetkezik_e_tartalmat("", std::string(cel, cel_hossz), m,
                                             eredmenyek[3]);
  if (allapot != 0) return allapot;
  Jsonban(m, eredmenyek[0]);
  if (!m.racs) Jsonban(m, eredmenyek[5], true);
  static const bool kotve = bindtextdomain("felbontas", "/locale") != nullptr;
  const bool hu = magyar != 0 && kotve &&
                  std::setlocale(LC_MESSAGES, "hu_HU.UTF-8") != nullptr;
  Szovegesen(m, eredmenyek[1]);
  Latexben(m, eredmenyek[4]);
  if (hu) std::setlocale(LC_MESSAGES, "C");
  // The output file belongs to the lossless test alone.
  if (!m.kerdes_e) {
    Kimenet_reszei(m.be.sorok, Verdikt(m.vesztesegmentes),
                   [](std::string_view s) { eredmenyek[2] += s; });
  }
  return 0;
}

const char* fb_eredmeny(int mit) { return eredmenyek[mit].data(); }
int fb_hossz(int mit) { return static_cast<int>(eredmenyek[mit].size()); }

}  // extern "C"
