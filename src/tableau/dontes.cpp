#include "tableau/dontes.h"

#include "kozos/uzenet.h"
#include "tableau/lancolas.h"
#include "tableau/tabla.h"
#include "tableau/tobbertekes.h"

Dontes Dont(const Bemenet& be) {
  const std::vector<Fugges> fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  if (!be.Fuggesek.Van_tobbertekes()) {
    Tabla tabla;
    Felepit(be.Attributumok, be.Felbontas, tabla);
    return Lancol(fuggesek, tabla) ? Dontes::kVesztesegmentes
                                   : Dontes::kNemVesztesegmentes;
  }
  Bovulo_tabla bovulo;
  Felepit(be.Attributumok, be.Felbontas, bovulo);
  switch (Tobbertekes_lancol(fuggesek, bovulo, nullptr, kLegtobbCella)) {
    case Lancolas_vege::kCel:
      return Dontes::kVesztesegmentes;
    case Lancolas_vege::kFixpont:
      return Dontes::kNemVesztesegmentes;
    case Lancolas_vege::kTul_nagy:
      break;
  }
  return Dontes::kTul_nagy;
}

std::string Tul_nagy_hiba(const std::string& fajlnev) {
  const std::string hiba =
      Kitolt(_("the chase grows the tableau past {1} cells"),
             {std::to_string(kLegtobbCella)});
  return fajlnev.empty() ? hiba : fajlnev + ": " + hiba;
}
