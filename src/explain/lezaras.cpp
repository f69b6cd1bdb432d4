// The closure question of felbontas-magyaraz --closure: X+ and how it grew.
#include <algorithm>

#include "explain/magyarazat.h"
#include "explain/naplo.h"
#include "input/bontas.h"
#include "input/elemzo.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"

namespace {

// Follows row 2 of the two-row chase: an FD step that makes its symbol the
// a-symbol adds that column; consecutive steps of one FD are one step.
class Lezaras_figyelo : public Dontes_figyelo {
 public:
  // Writes straight into the caller's `l`, which must outlive the watcher.
  explicit Lezaras_figyelo(Magyarazat::Lezaras& l) : l_(l) {}
  void Indul(const Tabla& kezdo) override {
    sor_.clear();
    for (uint32_t p = 0; p < kezdo.oszlopok; ++p) {
      // Index 1 is row 2. Its symbols are copied because Lepes is told only the column and the two
      // symbols, not which rows held the old one.
      sor_.push_back(kezdo.Cella(1, p));
    }
  }
  void Elvet() override { l_.lepesek.clear(); }
  void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override {
    (void)elso, (void)masik;
    // FD 0 changing columns 2 and 3, then FD 1 changing column 4, gives two entries. `fd_lepes_`
    // keeps an FD step from being merged into the entry of an added row.
    if (!fd_lepes_ || l_.lepesek.empty() ||
        l_.lepesek.back().fugges != fugges) {
      l_.lepesek.push_back({fugges, {}});
    }
    fd_lepes_ = true;
    // The entry is already open here, so an FD that changes only other rows still shows as a step,
    // with no columns.
    if (sor_[oszlop] != regi) return;
    sor_[oszlop] = uj;
    // Row 1 is all a-symbols, so row 2 agrees with it on a column exactly when it holds kA there;
    // one b-symbol replaced by another adds nothing to X+.
    if (uj == kA) l_.lepesek.back().hozzaad.push_back(oszlop);
  }
  void Sort_ad(uint32_t fugges, uint32_t elso, uint32_t masik,
               uint32_t uj) override {
    (void)elso, (void)masik, (void)uj;
    l_.lepesek.push_back({fugges, {}});
    fd_lepes_ = false;
  }
  void Sorokat_illeszt(uint32_t fugges, const std::vector<uint32_t>& sorok,
                       uint32_t uj) override {
    // A join step is recorded like an MVD's. The row arguments are ignored there, so the first row
    // fills both; `sorok` must not be empty.
    Sort_ad(fugges, sorok[0], sorok[0], uj);
  }

 private:
  std::vector<Kod> sor_;
  Magyarazat::Lezaras& l_;
  bool fd_lepes_ = false;
};

int Lezar(Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const Nevlista& attr = be.Attributumok;
  const uint32_t C = attr.size();
  Magyarazat::Lezaras& l = m.lezaras;
  m.feladat = Feladat::kLezaras;
  l.szoveg = Bemenet_kodolasaban(l.szoveg, be.utf8);
  Tippek(m.be.sorok, be, m.tippek);
  Nevlista x;
  Komponens_bont(l.szoveg, x);
  std::string olvasva;
  unsigned fajtak = 0;
  // The text is reinterpreted only if some name in it is no attribute; names that all match are
  // taken as written.
  if (!std::all_of(x.begin(), x.end(),
                   [&](Nev n) { return Index(attr, n).has_value(); }) &&
      Halmazt_atir(l.szoveg, attr, Egybetus(attr, be.utf8), be.utf8, olvasva,
                   fajtak)) {
    m.kerdes_olvasatai.push_back(
        {0, "--closure", fajtak, be.Szoveg(l.szoveg), be.Szoveg(olvasva), ""});
    l.szoveg = olvasva;
    // The old names pointed into the replaced text, so X is split again.
    x.clear();
    Komponens_bont(l.szoveg, x);
  }
  std::vector<bool> benne(C);
  for (const Nev& nev : x) {
    const auto p = Index(attr, nev);
    if (!p) {
      hiba = Ismeretlen_tippel("--closure", m.be.sorok, be, nev);
      return 1;
    }
    benne[*p] = true;
  }
  // Going through the flags gives column order and drops repeats: C,A,C over A, B, C becomes 0, 2.
  for (uint32_t p = 0; p < C; ++p) {
    if (benne[p]) l.x.push_back(p);
  }
  m.fuggesek = Oszlopokra(attr, be.Fuggesek);
  m.sort_adhat = be.Fuggesek.Sort_adhat_e();
  // With MVDs, the two-row chase: row 1 all a-symbols, row 2 a-symbols on
  // X.
  Tabla ket;
  // With FDs alone `ket` stays empty.
  if (m.sort_adhat) Ket_sorbol(std::vector<bool>(C, true), benne, ket);
  Lezaras_figyelo figyelo(l);
  Dontes_modja mod;
  mod.lepeses_sor = kLegtobbSor;
  mod.figyelo = &figyelo;
  mod.tabla = &ket;
  Lezaras_dontes d;
  Lezartat_dont(C, m.fuggesek, m.sort_adhat, be.Fuggesek.Van_e_illesztesi(),
                l.x, mod, d);
  if (!d.kesz) {
    hiba = Korlat_hiba(Lancolas_dontese(d.vege), "");
    return 1;
  }
  for (auto& [f, uj] : d.fd_lepesek) {
    // Sorted so that each step lists its columns in schema order.
    std::sort(uj.begin(), uj.end());
    l.lepesek.push_back({f, std::move(uj)});
  }
  // The row limit matters only where a tableau was chased. Steps the watcher gathered before the
  // basis took over, or from too large a tableau, are dropped below.
  l.lepesekkel = !d.elmeletbol && (!m.sort_adhat || d.sorok <= kLegtobbSor);
  if (!l.lepesekkel) l.lepesek.clear();
  for (uint32_t p = 0; p < C; ++p) {
    // Taken from the decision and not from the steps, so X+ is complete even when no steps are
    // kept.
    if (d.lezart[p]) l.lezart.push_back(p);
  }
  return 0;
}

}  // namespace

int Lezarast_ker(const std::string& utvonal, const std::string& x,
                 Magyarazat& m, std::string& hiba) {
  m.lezaras.szoveg = x;
  if (!Beolvas(utvonal, m.be, hiba)) return 1;
  return Lezar(m, hiba);
}

int Lezarast_ker_tartalmat(const std::string& nev, const std::string& x,
                           Magyarazat& m, std::string& hiba) {
  // Set before Lezar runs, which converts this text and splits X out of it.
  m.lezaras.szoveg = x;
  if (!Elemez_tartalmat(nev, m.be, hiba)) return 1;
  return Lezar(m, hiba);
}
