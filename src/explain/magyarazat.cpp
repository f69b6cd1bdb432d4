#include "explain/magyarazat.h"

#include "explain/ellenpelda.h"
#include "explain/megorzes.h"
#include "explain/naplo.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"
#include "tableau/bovulo_tabla.h"
#include "tableau/dontes.h"
#include "tableau/lancolas.h"
#include "tableau/tobbertekes.h"

namespace {

// Dependency preservation gives up beyond this many steps.
constexpr uint64_t kMegorzesKeret = uint64_t{50} << 20;

int Kiszamol(const std::string& nev, Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const Nevlista& attr = be.Attributumok;
  Tippek(m.be.sorok, be, m.tippek);
  m.fuggesek = Oszlopokra(attr, be.Fuggesek);
  m.tobbertekes = be.Fuggesek.Van_tobbertekes();
  Felepit(attr, be.Felbontas, m.vegso);
  if (m.tobbertekes) {
    const Lancolas_vege v = Sorbovito_lancolas(m, nullptr);
    if (v == Lancolas_vege::kTul_nagy) {
      hiba = Tul_nagy_hiba(nev);
      return 1;
    }
    m.vesztesegmentes = v == Lancolas_vege::kCel;
  } else {
    const bool racs = Rajzolhato(m.vegso);
    if (racs) m.kezdo = m.vegso;
    Naplo naplo(racs, m);
    m.vesztesegmentes = Lancol(m.fuggesek, m.vegso, &naplo);
  }
  Racs_marad_e(m);
  if (m.vesztesegmentes) {
    while (m.vegso.b_cellak[m.tiszta_sor] > 0) ++m.tiszta_sor;
    if (m.racs) Adoi(m);
  } else {
    if (!Ellenpelda_e(m.vegso, m.fuggesek, hiba)) {
      hiba = Nem_ellenpelda(hiba);
      return 3;
    }
    m.ellenpelda_ellenorizve = true;
  }

  // Preservation is a question of the functional dependencies.
  std::vector<Fugges> fd;
  std::vector<uint32_t> sorszam;
  for (uint32_t d = 0; d < m.fuggesek.size(); ++d) {
    if (m.fuggesek[d].tobbertekes) continue;
    fd.push_back(m.fuggesek[d]);
    sorszam.push_back(d);
  }
  std::vector<std::vector<uint32_t>> komponensek;
  for (const Nevlista& k : be.Felbontas) {
    komponensek.emplace_back();
    for (const Nev& nev : k) komponensek.back().push_back(*Index(attr, nev));
  }
  if (!Nem_megorzottek(komponensek, attr.size(), fd, kMegorzesKeret,
                       m.nem_megorzott)) {
    m.megorzes = Magyarazat::kNemVizsgalt;
  } else {
    for (uint32_t& d : m.nem_megorzott) d = sorszam[d];
    m.megorzes = m.nem_megorzott.empty() ? Magyarazat::kMegorzott
                                         : Magyarazat::kNemMegorzott;
  }
  return 0;
}

}  // namespace

int Magyaraz(const std::string& utvonal, Magyarazat& m, std::string& hiba) {
  if (!Beolvas(utvonal, m.be, hiba)) return 1;
  return Kiszamol(Bemenet_neve(utvonal), m, hiba);
}

int Magyaraz_tartalmat(const std::string& nev, Magyarazat& m,
                       std::string& hiba) {
  if (!Elemez_tartalmat(nev, m.be, hiba)) return 1;
  return Kiszamol(nev, m, hiba);
}
