#include "explain/magyarazat.h"

#include "explain/ellenpelda.h"
#include "explain/megorzes.h"
#include "kozos/uzenet.h"
#include "tableau/lancolas.h"

namespace {

// Dependency preservation gives up beyond this many steps.
constexpr uint64_t kMegorzesKeret = uint64_t{50} << 20;

// Keeps the steps while they fit a grid, and counts them always.
class Naplo : public Lancolas_Figyelo {
 public:
  Naplo(bool tart, Magyarazat& m) : tart_(tart), m_(m) {}
  void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override {
    ++m_.lepesszam;
    if (tart_) m_.lepesek.push_back({fugges, elso, masik, oszlop, regi, uj});
  }

 private:
  bool tart_;
  Magyarazat& m_;
};

// Which step gave row `sor` the a-symbol of each column, replaying the
// steps on its symbols.
void Adoi(Magyarazat& m) {
  const Tabla& t = m.kezdo;
  std::vector<Kod> kod(t.oszlopok);
  m.adok.assign(t.oszlopok, 0);
  for (uint32_t p = 0; p < t.oszlopok; ++p) kod[p] = t.Cella(m.tiszta_sor, p);
  for (size_t k = 0; k < m.lepesek.size(); ++k) {
    const Lepes& l = m.lepesek[k];
    if (kod[l.oszlop] != l.regi) continue;
    kod[l.oszlop] = l.uj;
    if (l.uj == kA) m.adok[l.oszlop] = k + 1;
  }
}

int Kiszamol(Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const Nevlista& attr = be.Attributumok;
  m.fuggesek = Oszlopokra(attr, be.Fuggesek);
  Felepit(attr, be.Felbontas, m.vegso);
  m.racs = m.vegso.oszlopok <= kLegtobbOszlop && m.vegso.sorok <= kLegtobbSor;
  if (m.racs) m.kezdo = m.vegso;
  Naplo naplo(m.racs, m);
  m.vesztesegmentes = Lancol(m.fuggesek, m.vegso, &naplo);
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

  std::vector<std::vector<uint32_t>> komponensek;
  for (const Nevlista& k : be.Felbontas) {
    komponensek.emplace_back();
    for (const Nev& nev : k) komponensek.back().push_back(*Index(attr, nev));
  }
  if (!Nem_megorzottek(komponensek, attr.size(), m.fuggesek, kMegorzesKeret,
                       m.nem_megorzott)) {
    m.megorzes = Magyarazat::kNemVizsgalt;
  } else {
    m.megorzes = m.nem_megorzott.empty() ? Magyarazat::kMegorzott
                                         : Magyarazat::kNemMegorzott;
  }
  return 0;
}

}  // namespace

int Magyaraz(const std::string& utvonal, Magyarazat& m, std::string& hiba) {
  if (!Beolvas(utvonal, m.be, hiba)) return 1;
  return Kiszamol(m, hiba);
}

int Magyaraz_tartalmat(const std::string& nev, Magyarazat& m,
                       std::string& hiba) {
  if (!Elemez_tartalmat(nev, m.be, hiba)) return 1;
  return Kiszamol(m, hiba);
}
