// The page's entry points: one run on the input bytes, then its results as
// byte ranges that the page copies out of the module's memory.
#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "explain/magyarazat.h"
#include "jelentes/jelentes_szoveg.h"
#include "jelentes/json_jelentes.h"
#include "jelentes/latex.h"
#include "jelentes/szoveges.h"
#include "kozos/kimenet.h"
#include "tableau/lancolas.h"

namespace {

// The last run: its explanation, kept for the downloads, and what it gave:
// the JSON the page shows (that of a large tableau without its long
// lists), the message of a refusal, and the download rendered last. The
// downloads are rendered one at a time, so that a large input's memory
// holds one of them at most.
std::unique_ptr<Magyarazat> m;
std::string eredmenyek[3];

// Messages in Hungarian from now on, from the catalog embedded at /locale;
// false where that cannot be.
bool Magyarul() {
  static const bool kotve = bindtextdomain("felbontas", "/locale") != nullptr;
  return kotve && std::setlocale(LC_MESSAGES, "hu_HU.UTF-8") != nullptr;
}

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

// Room for the next run's `hossz` bytes of input, which the page writes
// there itself: a large input is not copied once more.
char* fb_bemenet(int hossz) {
  for (std::string& e : eredmenyek) {
    e.clear();
    e.shrink_to_fit();
  }
  m = std::make_unique<Magyarazat>();
  m->be.tartalom.resize(hossz);
  return m->be.tartalom.data();
}

// Explains the input written at fb_bemenet, or, when `cel_hossz` is not
// negative, answers the task `mod` about the `cel_hossz` bytes at `cel`:
// 0 whether that dependency follows, 1 what the closure of those attributes
// is, 2 the decomposition into that form (3nf, bcnf or 4nf, read as
// --normalize reads it). Gives the JSON the page shows, each step with its
// sentence in Hungarian when `magyar` is set, and in the sheet's notation
// (AB→C) when `tankonyvi` is; returns the exit status of
// felbontas-magyaraz (0, 1, 2 or 3).
int fb_futtat(const char* cel, int cel_hossz, int mod, int magyar,
              int tankonyvi) {
  const std::string szoveg(cel, std::max(cel_hossz, 0));
  Normalforma forma = Normalforma::k3NF;
  if (cel_hossz >= 0 && mod == 2 && !Normalformaja(szoveg, forma)) {
    eredmenyek[1] = "--normalize: '" + szoveg + "' is not a form";
    return 2;
  }
  const int allapot =
      cel_hossz < 0 ? Magyaraz_tartalmat("", *m, eredmenyek[1])
      : mod == 2    ? Normalizalast_ker_tartalmat("", forma, *m, eredmenyek[1])
      : mod == 1    ? Lezarast_ker_tartalmat("", szoveg, *m, eredmenyek[1])
                    : Kovetkezest_ker_tartalmat("", szoveg, *m, eredmenyek[1]);
  if (allapot != 0) return allapot;
  // The sentences in the page's language; the document itself is English.
  const bool hu = magyar != 0 && Magyarul();
  const Oldal_mondatai mondatok = Oldal_mondatokban(
      *m, tankonyvi != 0 ? Jeloles::kTankonyvi : Jeloles::kSajat);
  if (hu) std::setlocale(LC_MESSAGES, "C");
  Jsonban(*m, eredmenyek[0], true, &mondatok);
  return allapot;
}

// Download `mit` of the last run that succeeded: 0 the JSON document, 1 the
// text report, 2 the output file as felbontas writes it (empty for an
// implication, the proposal as an input for normalizing), 3 the LaTeX
// document; the report and the LaTeX document in
// Hungarian when `magyar` is set (from the catalog embedded at /locale),
// and in the sheet's notation when `tankonyvi` is.
void fb_letoltes(int mit, int magyar, int tankonyvi) {
  const Jeloles j = tankonyvi != 0 ? Jeloles::kTankonyvi : Jeloles::kSajat;
  std::string& ki = eredmenyek[2];
  ki.clear();
  ki.shrink_to_fit();
  const bool hu = magyar != 0 && Magyarul();
  switch (mit) {
    case 0:
      Jsonban(*m, ki);
      break;
    case 1:
      Szovegesen(*m, ki, j);
      break;
    case 2:
      // The output file: felbontas's, or the proposal as an input.
      switch (m->feladat) {
        case Feladat::kNormalizalas:
          ki = m->javaslat_bemenet;
          break;
        case Feladat::kVesztesegmentes:
          Kimenet_reszei(m->be.sorok, Verdikt(m->vesztesegmentes),
                         [](std::string_view s) { eredmenyek[2] += s; });
          break;
        case Feladat::kKovetkezmeny:
        case Feladat::kLezaras:
        case Feladat::kEkvivalencia:
          break;
      }
      break;
    default:
      Latexben(*m, ki, j);
      break;
  }
  if (hu) std::setlocale(LC_MESSAGES, "C");
}

const char* fb_eredmeny(int mit) { return eredmenyek[mit].data(); }
int fb_hossz(int mit) { return static_cast<int>(eredmenyek[mit].size()); }

}  // extern "C"
