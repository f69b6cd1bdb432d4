#include "run/futtatas.h"

#include "run/kimenet.h"
#include "run/sorok.h"
#include "run/uzenet.h"
#include "tableau/lancolas.h"
#include "tableau/tabla.h"

bool Beolvas(const std::string& utvonal, Beolvasott& be, std::string& hiba) {
  if (!Fajl_beolvas(utvonal, be.tartalom, hiba)) return false;
  return Elemez_tartalmat(Bemenet_neve(utvonal), be, hiba);
}

bool Elemez_tartalmat(const std::string& nev, Beolvasott& be,
                      std::string& hiba) {
  be.sorok = Sorokra_bont(be.tartalom);
  return Elemez(be.sorok, nev, be.bemenet, hiba);
}

bool Vesztesegmentes_e(const Bemenet& be) {
  Tabla tabla;
  Felepit(be.Attributumok, be.Felbontas, tabla);
  return Lancol(Oszlopokra(be.Attributumok, be.Fuggesek), tabla);
}

int Futtat(const std::string& bemenet, const std::string& kimenet,
           std::string& hiba) {
  // Before the input is opened, which would block on a FIFO.
  if (Ugyanaz_a_fajl(bemenet, kimenet)) {
    hiba = Kitolt(_("{1}: is the input file; refusing to overwrite it"),
                  {Kimenet_neve(kimenet)});
    return 1;
  }
  Beolvasott be;
  if (!Beolvas(bemenet, be, hiba)) return 1;
  const bool vm = Vesztesegmentes_e(be.bemenet);
  if (!Kimenet_ir(kimenet, be.sorok, Verdikt(vm), hiba)) {
    return 1;
  }
  return 0;
}
