/*
 * Loads an input and parses it in stages; `tartalom` must be filled before the split, because the
 * lines and names point into it.
 */
#include "input/beolvasas.h"

#include "kozos/sorok.h"
#include "kozos/szabvanyos.h"

bool Beolvas(const std::string& utvonal, Beolvasott& be, std::string& hiba) {
  if (!Fajl_beolvas(utvonal, be.tartalom, hiba)) return false;
  return Elemez_tartalmat(Bemenet_neve(utvonal), be, hiba);
}

bool Elemez_tartalmat(const std::string& nev, Beolvasott& be,
                      std::string& hiba) {
  be.sorok = Sorokra_bont(be.tartalom);
  return Elemez(be.sorok, nev, be.bemenet, hiba);
}
