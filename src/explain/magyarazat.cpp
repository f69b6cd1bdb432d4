#include "explain/magyarazat.h"

#include "explain/ellenpelda.h"
#include "explain/megorzes.h"
#include "explain/naplo.h"
#include "input/elemzo.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"
#include "tableau/bovulo_tabla.h"
#include "tableau/dontes.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/kovetkeztetes.h"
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
  const std::vector<std::vector<uint32_t>> komponensek = Komponensek(be);
  // With MVDs a tableau too large for its steps is built only for a chase,
  // when implication cannot decide.
  m.vegso.sorok = be.Felbontas.size();
  m.vegso.oszlopok = attr.size();
  if (!m.tobbertekes || Lepesezheto(m.vegso)) {
    Felepit(attr, be.Felbontas, m.vegso);
  }
  if (m.tobbertekes) {
    // The chase where its steps can be kept; else implication, where it
    // decides; else the chase to its limits.
    // Implication knows FDs and MVDs only: join dependencies are chased.
    Lancolas_vege v;
    if (!Rajzolva_lancol(m, nullptr, v)) {
      const uint32_t C = attr.size();
      if (!be.Fuggesek.Van_illesztesi()) {
        const Kovetkeztetes kov(C, m.fuggesek);
        if (m.vagasok.empty() ||
            !Vagasokbol_dont(C, m.vagasok, kov, m.elmelet)) {
          Elmeletbol_dont(C, komponensek, kov, m.elmelet);
        }
      }
      m.elmeletbol = m.elmelet.eredmeny != Elmeleti_dontes::kNem_dont;
      if (m.elmeletbol) {
        v = m.elmelet.eredmeny == Elmeleti_dontes::kVesztesegmentes
                ? Lancolas_vege::kCel
                : Lancolas_vege::kFixpont;
      } else {
        if (Tul_nagy_tabla(be)) {
          hiba = Tabla_meret_hiba(be, nev);
          return 1;
        }
        if (m.vegso.cellak.empty()) Felepit(attr, be.Felbontas, m.vegso);
        v = Sorbovito_lancolas(m, nullptr, kLegtobbCella);
      }
    }
    const Dontes d = Lancolas_dontese(v);
    if (d != Dontes::kVesztesegmentes && d != Dontes::kNemVesztesegmentes) {
      hiba = Korlat_hiba(d, nev);
      return 1;
    }
    m.vesztesegmentes = d == Dontes::kVesztesegmentes;
  } else {
    const bool tart = Lepesezheto(m.vegso);
    if (tart) m.kezdo = m.vegso;
    Naplo naplo(tart, m);
    m.vesztesegmentes = Lancol(m.fuggesek, m.vegso, &naplo);
  }
  Racs_marad_e(m);
  if (m.elmeletbol) {
    if (!m.vesztesegmentes) {
      m.kulonbozo = m.elmelet.kulonbozo;
      Ket_soros(m.kulonbozo, attr.size(), m.ket_sor);
      if (!Ket_soros_ellenpelda_e(m.ket_sor, m.fuggesek, komponensek,
                                  m.elmelet.cafolt, hiba)) {
        hiba = Nem_ellenpelda(hiba);
        return 3;
      }
      m.ellenpelda_ellenorizve = true;
    }
  } else if (m.vesztesegmentes) {
    while (m.vegso.b_cellak[m.tiszta_sor] > 0) ++m.tiszta_sor;
    if (m.lepesekkel) Adoi(m);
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
    if (m.fuggesek[d].tobbertekes || m.fuggesek[d].Illesztesi()) continue;
    fd.push_back(m.fuggesek[d]);
    sorszam.push_back(d);
  }
  Elemez(attr.size(), m.fuggesek, komponensek, m.elemzes);
  // With MVDs an FD may follow that the FDs alone do not give: closures
  // are taken under the analysis's cover of every FD that follows.
  std::vector<Fugges> fedes;
  const bool fedessel = m.tobbertekes && m.elemzes.ok == Elemzes::kKesz;
  for (const Fd& f : fedessel ? m.elemzes.fedes : std::vector<Fd>()) {
    Fugges g;
    g.bal = Oszlopai(f.bal);
    g.jobb = {f.jobb};
    fedes.push_back(std::move(g));
  }
  if (!Nem_megorzottek(komponensek, attr.size(), fd,
                       fedessel ? &fedes : nullptr, kMegorzesKeret,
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
