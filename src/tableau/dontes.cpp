/*
 * Decides an input in stages: the FD chase when every dependency is functional, else implication
 * where it applies, else the chase that adds rows, whose end Lancolas_dontese turns into a Dontes.
 * Komponensek gives the implication step its components as column numbers, and Korlat_hiba words
 * the limits. A limit leaves the question open, so callers must not read it as "not lossless".
 */
#include "tableau/dontes.h"

#include "input/elemzo.h"
#include "kozos/uzenet.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/kovetkeztetes.h"
#include "tableau/lancolas.h"
#include "tableau/tabla.h"

std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be) {
  std::vector<std::vector<uint32_t>> ki;
  for (const Nevlista& k : be.Felbontas) {
    ki.emplace_back();
    // Index's result is dereferenced, so each component's names must be among the attributes.
    for (const Nev& nev : k) ki.back().push_back(*Index(be.Attributumok, nev));
  }
  return ki;
}

Dontes Lancolas_dontese(Lancolas_vege v) {
  switch (v) {
    case Lancolas_vege::kCel:
      return Dontes::kVesztesegmentes;
    case Lancolas_vege::kFixpont:
      return Dontes::kNemVesztesegmentes;
    case Lancolas_vege::kTul_nagy:
      return Dontes::kTul_nagy;
    case Lancolas_vege::kTul_sok_sor:
      return Dontes::kTul_sok_sor;
    // Leaves the switch so that the function ends in a return.
    case Lancolas_vege::kTul_sok_munka:
      break;
  }
  return Dontes::kTul_sok_munka;
}

Dontes Dont(const Bemenet& be) {
  const std::vector<Fugges> fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  if (!be.Fuggesek.Van_tobbertekes()) {
    Tabla tabla;
    Felepit(be.Attributumok, be.Felbontas, tabla);
    return Lancol(fuggesek, tabla) ? Dontes::kVesztesegmentes
                                   : Dontes::kNemVesztesegmentes;
  }
  const uint32_t oszlopok = be.Attributumok.size();
  // Implication knows FDs and MVDs only: join dependencies are chased.
  Elmeleti_dontes e;
  if (!be.Fuggesek.Van_illesztesi()) {
    Elmeletbol_dont(oszlopok, Komponensek(be),
                    Kovetkeztetes(oszlopok, fuggesek), e);
  }
  // A result that is neither verdict goes on to the chase.
  if (e.eredmeny == Elmeleti_dontes::kVesztesegmentes) {
    return Dontes::kVesztesegmentes;
  }
  if (e.eredmeny == Elmeleti_dontes::kNemVesztesegmentes) {
    return Dontes::kNemVesztesegmentes;
  }
  // Asked before Felepit, which would reserve rows times columns cells. The implication step takes
  // no tableau, so it can still settle an input whose tableau is too large.
  if (Tul_nagy_tabla(be)) return Dontes::kTul_nagy_tabla;
  Bovulo_tabla bovulo;
  Felepit(be.Attributumok, be.Felbontas, bovulo);
  return Lancolas_dontese(
      Tobbertekes_lancol(fuggesek, bovulo, nullptr, kLegtobbCella));
}

std::string Korlat_hiba(Dontes d, const std::string& fajlnev) {
  std::string hiba;
  if (d == Dontes::kTul_sok_sor) {
    hiba = Kitolt(_("the chase grows the tableau past {1} rows"),
                  {std::to_string(kLancSor)});
  } else if (d == Dontes::kTul_sok_munka) {
    hiba = Kitolt(_("the chase takes more than {1} steps"),
                  {std::to_string(kLancMunka)});
  } else {
    // kTul_nagy ends up here; the number is the same kLegtobbCella that Dont gives the chase as
    // its limit.
    hiba = Kitolt(_("the chase grows the tableau past {1} cells"),
                  {std::to_string(kLegtobbCella)});
  }
  return fajlnev.empty() ? hiba : fajlnev + ": " + hiba;
}
