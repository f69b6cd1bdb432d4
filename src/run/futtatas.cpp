/*
 * Takes one input from path to written verdict: it refuses a shared file, parses, decides, and
 * only then opens the way to the output. A stage that fails leaves its message in `hiba` and ends
 * the run with 1, so a refused input never reaches Kimenet_ir.
 */
#include "run/futtatas.h"

#include "input/beolvasas.h"
#include "input/elemzo.h"
#include "kozos/kimenet.h"
#include "kozos/uzenet.h"
#include "tableau/dontes.h"
#include "tableau/lancolas.h"

int Futtat(const std::string& bemenet, const std::string& kimenet,
           std::string& hiba, std::string& figyelmeztetes) {
  // Before the input is opened, which would block on a FIFO.
  if (Ugyanaz_a_fajl(bemenet, kimenet)) {
    hiba = Kitolt(_("{1}: is the input file; refusing to overwrite it"),
                  {Kimenet_neve(kimenet)});
    return 1;
  }
  Beolvasott be;
  if (!Beolvas(bemenet, be, hiba)) return 1;
  for (const Olvasat* o : Fajtankent_elso(be.bemenet.olvasatok)) {
    if (!figyelmeztetes.empty()) figyelmeztetes += "\n";
    figyelmeztetes += o->Szoveg(Bemenet_neve(bemenet));
  }
  const Dontes d = Dont(be.bemenet);
  // Anything but the two verdicts means no decision was reached. Reading notes gathered above stay
  // in `figyelmeztetes` even then.
  if (d != Dontes::kVesztesegmentes && d != Dontes::kNemVesztesegmentes) {
    hiba = d == Dontes::kTul_nagy_tabla
               ? Tabla_meret_hiba(be.bemenet, Bemenet_neve(bemenet))
               : Korlat_hiba(d, Bemenet_neve(bemenet));
    return 1;
  }
  const bool vm = d == Dontes::kVesztesegmentes;
  return Kimenet_ir(kimenet, be.sorok, Verdikt(vm), hiba) ? 0 : 1;
}
