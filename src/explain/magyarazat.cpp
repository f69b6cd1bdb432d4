#include "explain/magyarazat.h"

#include <optional>

#include "elemzes/megorzes.h"
#include "explain/naplo.h"
#include "input/elemzo.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"
#include "tableau/kovetkeztetes.h"

namespace {

// Dependency preservation gives up beyond this many steps.
constexpr uint64_t kMegorzesKeret = uint64_t{50} << 20;

int Kiszamol(const std::string& nev, Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const Nevlista& attr = be.Attributumok;
  Tippek(m.be.sorok, be, m.tippek);
  m.fuggesek = Oszlopokra(attr, be.Fuggesek);
  m.sort_adhat = be.Fuggesek.Sort_adhat_e();
  const std::vector<std::vector<uint32_t>> komponensek = Komponensek(be);
  // The tableau is built when a chase needs it: with MVDs, implication
  // may decide without one.
  // The implication, built once for the decision and the analysis.
  std::optional<Kovetkeztetes> kov;
  if (m.sort_adhat && !be.Fuggesek.Van_e_illesztesi()) {
    kov.emplace(attr.size(), m.fuggesek);
  }
  Naplo naplo(false, m);
  Dontes_modja mod;
  mod.vagasok = &m.vagasok;
  mod.kov = kov ? &*kov : nullptr;
  mod.komponensek = &komponensek;
  mod.lepeses_sor = kLegtobbSor;
  mod.lepeses_cella = kLegtobbLepesCella;
  mod.figyelo = &naplo;
  mod.tabla = &m.vegso;
  Veszteseg_dontes d;
  Dont(be, m.fuggesek, mod, d);
  if (d.dontes == Dontes::kTul_nagy_tabla) {
    hiba = Tabla_meret_hiba(be, nev);
    return 1;
  }
  if (d.dontes != Dontes::kVesztesegmentes &&
      d.dontes != Dontes::kNemVesztesegmentes) {
    hiba = Korlat_hiba(d.dontes, nev);
    return 1;
  }
  m.vesztesegmentes = d.dontes == Dontes::kVesztesegmentes;
  m.elmeletbol = d.elmeletbol;
  m.elmelet = std::move(d.elmelet);
  if (m.vegso.cellak.empty()) {
    // Decided by implication: the tableau's size is still said.
    m.vegso.sorok = be.Felbontas.size();
    m.vegso.oszlopok = attr.size();
  }
  Lepeseket_tart(m);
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
    // Drawn for a tableau whose rows a student reads, as the join's.
    if (m.racs && m.vegso.sorok <= Vetuletek_illesztese::kLegtobbListazott) {
      Vetuletek_illesztve(m.vegso, komponensek, m.illesztes);
      m.illesztve = true;
    }
  }

  // Preservation is a question of the functional dependencies.
  std::vector<Fugges> fd;
  std::vector<uint32_t> sorszam;
  for (uint32_t d = 0; d < m.fuggesek.size(); ++d) {
    if (m.fuggesek[d].tobbertekes || m.fuggesek[d].Illesztesi()) continue;
    fd.push_back(m.fuggesek[d]);
    sorszam.push_back(d);
  }
  Elemzest_keszit(attr.size(), m.fuggesek, komponensek, m.elemzes,
                  kov ? &*kov : nullptr);
  // With MVDs an FD may follow that the FDs alone do not give: closures
  // are taken under the analysis's cover of every FD that follows.
  std::vector<Fugges> fedes;
  const bool fedessel = m.sort_adhat && m.elemzes.ok == Elemzes::kKesz;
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
