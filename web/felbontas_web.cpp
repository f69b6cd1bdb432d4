// The page's entry points: one run on the input bytes, then its results as
// byte ranges that the page copies out of the module's memory.
#include <cstdint>
#include <string>

#include "explain/json_jelentes.h"
#include "explain/magyarazat.h"
#include "explain/szoveges.h"
#include "run/kimenet.h"
#include "tableau/lancolas.h"

namespace {

// What the last run gave: the JSON document, the text report, the output
// file as felbontas writes it, and the message of a refusal.
std::string eredmenyek[4];

}  // namespace

extern "C" {

// Explains `hossz` bytes of input; returns the exit status of
// felbontas-magyaraz (0, 1 or 3).
int fb_futtat(const char* adat, int hossz) {
  for (std::string& e : eredmenyek) e.clear();
  Magyarazat m;
  m.be.tartalom.assign(adat, hossz);
  const int allapot = Magyaraz_tartalmat("", m, eredmenyek[3]);
  if (allapot != 0) return allapot;
  Jsonban(m, eredmenyek[0]);
  Szovegesen(m, eredmenyek[1]);
  Kimenet_reszei(m.be.sorok,
                 m.vesztesegmentes ? kVesztesegmentes : kNemVesztesegmentes,
                 [](std::string_view s) { eredmenyek[2] += s; });
  return 0;
}

const char* fb_eredmeny(int mit) { return eredmenyek[mit].data(); }
int fb_hossz(int mit) { return static_cast<int>(eredmenyek[mit].size()); }

}  // extern "C"
