#include "explain/magyarazat.h"

#include <algorithm>

#include "explain/ellenpelda.h"
#include "explain/megorzes.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"
#include "tableau/bovulo_tabla.h"
#include "tableau/dontes.h"
#include "tableau/lancolas.h"
#include "tableau/tobbertekes.h"

namespace {

// Dependency preservation gives up beyond this many steps.
constexpr uint64_t kMegorzesKeret = uint64_t{50} << 20;

// Keeps the steps while they may fit a grid, and counts them always.
class Naplo : public Lancolas_Figyelo {
 public:
  Naplo(bool tart, Magyarazat& m) : tart_(tart), m_(m) {}
  void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override {
    ++m_.lepesszam;
    if (tart_) m_.lepesek.push_back({fugges, elso, masik, oszlop, regi, uj});
  }
  void Sort_ad(uint32_t fugges, uint32_t elso, uint32_t masik,
               uint32_t uj) override {
    ++m_.lepesszam;
    tart_ = tart_ && uj < kLegtobbSor;
    if (tart_) m_.lepesek.push_back({fugges, elso, masik, 0, 0, 0, true, uj});
  }

 private:
  bool tart_;
  Magyarazat& m_;
};

// Which step gave row `tiszta_sor` the a-symbol of each column, replaying
// the steps on the initial tableau.
void Adoi(Magyarazat& m) {
  const Tabla& t = m.kezdo;
  std::vector<std::vector<Kod>> racs(t.sorok, std::vector<Kod>(t.oszlopok));
  std::vector<std::vector<uint64_t>> ado(t.sorok,
                                         std::vector<uint64_t>(t.oszlopok, 0));
  for (uint32_t r = 0; r < t.sorok; ++r) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) racs[r][p] = t.Cella(r, p);
  }
  std::vector<uint64_t> hozzaado(t.sorok, 0);
  std::vector<char> sajat(t.oszlopok);
  for (size_t k = 0; k < m.lepesek.size(); ++k) {
    const Lepes& l = m.lepesek[k];
    if (!l.uj_sor_e) {
      for (uint32_t r = 0; r < racs.size(); ++r) {
        if (racs[r][l.oszlop] != l.regi) continue;
        racs[r][l.oszlop] = l.uj;
        if (l.uj == kA) ado[r][l.oszlop] = k + 1;
      }
      continue;
    }
    const Fugges& f = m.fuggesek[l.fugges];
    std::fill(sajat.begin(), sajat.end(), 0);
    for (uint32_t p : f.bal) sajat[p] = 1;
    for (uint32_t p : f.jobb) sajat[p] = 1;
    racs.emplace_back(t.oszlopok);
    ado.emplace_back(t.oszlopok, k + 1);
    hozzaado.push_back(k + 1);
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      racs.back()[p] = racs[sajat[p] ? l.elso : l.masik][p];
    }
  }
  m.adok = ado[m.tiszta_sor];
  m.hozzaado = hozzaado[m.tiszta_sor];
}

// The chase that adds rows, for an input with MVDs. False when it would
// grow the tableau too far.
bool Tobbertekes(Magyarazat& m) {
  Bovulo_tabla t = Bovulova(m.vegso);
  const bool racs =
      m.vegso.oszlopok <= kLegtobbOszlop && m.vegso.sorok <= kLegtobbSor;
  if (racs) m.kezdo = m.vegso;
  Naplo naplo(racs, m);
  const Lancolas_vege v =
      Tobbertekes_lancol(m.fuggesek, t, &naplo, kLegtobbCella);
  if (v == Lancolas_vege::kTul_nagy) return false;
  m.vesztesegmentes = v == Lancolas_vege::kTiszta;
  Tablava(t, m.vegso);
  return true;
}

int Kiszamol(const std::string& nev, Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const Nevlista& attr = be.Attributumok;
  m.fuggesek = Oszlopokra(attr, be.Fuggesek);
  m.tobbertekes = be.Fuggesek.Van_tobbertekes();
  Felepit(attr, be.Felbontas, m.vegso);
  if (m.tobbertekes) {
    if (!Tobbertekes(m)) {
      hiba = Tul_nagy_hiba(nev);
      return 1;
    }
  } else {
    const bool racs =
        m.vegso.oszlopok <= kLegtobbOszlop && m.vegso.sorok <= kLegtobbSor;
    if (racs) m.kezdo = m.vegso;
    Naplo naplo(racs, m);
    m.vesztesegmentes = Lancol(m.fuggesek, m.vegso, &naplo);
  }
  m.racs = m.vegso.oszlopok <= kLegtobbOszlop && m.vegso.sorok <= kLegtobbSor;
  if (!m.racs) {
    m.kezdo = Tabla();
    m.lepesek.clear();
  }
  if (m.vesztesegmentes) {
    while (m.vegso.b_cellak[m.tiszta_sor] > 0) ++m.tiszta_sor;
    if (m.racs) Adoi(m);
  } else {
    if (!Ellenpelda_e(m.vegso, m.fuggesek, hiba)) {
      hiba = Kitolt(_("internal error: the final tableau is no "
                      "counterexample: {1}"),
                    {hiba});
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
