/*
 * Decides the three questions put to the dependencies: whether a decomposition is lossless,
 * whether a dependency follows, and what the closure of X is. When rows may be added, a chase
 * bounded by the steps worth keeping is usually tried first, then implication where no join
 * dependency takes part, and otherwise a chase up to the cell limit. The row-adding chases on a
 * caller's tableau share one helper that leaves that tableau untouched unless the chase ends, so a
 * later attempt can start from it again. The figyelo hears where such a chase starts and when its
 * steps are dropped.
 */
#include "tableau/dontes.h"

#include <memory>

#include "input/elemzo.h"
#include "kozos/uzenet.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/kovetkeztetes.h"
#include "tableau/lancolas.h"
#include "tableau/tabla.h"

// Keeps the order of the components and of the names in each. The result of Index is dereferenced
// unchecked, so each name must occur in be.Attributumok.
std::vector<std::vector<uint32_t>> Komponensek(const Bemenet& be) {
  std::vector<std::vector<uint32_t>> ki;
  for (const Nevlista& k : be.Felbontas) {
    ki.emplace_back();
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
    case Lancolas_vege::kTul_sok_munka:
      break;
  }
  return Dontes::kTul_sok_munka;
}

namespace {

// Tells a verdict from a limit: after the other three values the question is still open.
bool Vege(Lancolas_vege v) {
  return v == Lancolas_vege::kCel || v == Lancolas_vege::kFixpont;
}

// The chase that adds rows on `t`, which becomes the final tableau when the
// chase ends, followed by `mod.figyelo`.
Lancolas_vege Lancol_tablan(const std::vector<Fugges>& fuggesek, Tabla& t,
                            const std::vector<uint32_t>* egyezes,
                            const Dontes_modja& mod, uint64_t korlat) {
  // The chase works on a copy. If a limit stops it, `t` is still the initial tableau.
  Bovulo_tabla b = Bovulova(t);
  if (mod.figyelo != nullptr) mod.figyelo->Indul(t);
  const Lancolas_vege v =
      Tobbertekes_lancol(fuggesek, b, mod.figyelo, korlat, egyezes);
  if (Vege(v)) Tablava(b, t);
  return v;
}

// The decomposition's tableau chased with the chase that adds rows: on
// `mod.tabla` where there is one (built there when it has no cells yet), else
// on one built here and dropped.
Lancolas_vege Sort_ad_lancol(const Bemenet& be,
                             const std::vector<Fugges>& fuggesek,
                             const Dontes_modja& mod, uint64_t korlat) {
  if (mod.tabla == nullptr) {
    Bovulo_tabla t;
    Felepit(be.Attributumok, be.Felbontas, t);
    return Tobbertekes_lancol(fuggesek, t, mod.figyelo, korlat);
  }
  // After a dropped first chase the cells are already there and still initial, so they are not
  // built twice.
  if (mod.tabla->cellak.empty()) {
    Felepit(be.Attributumok, be.Felbontas, *mod.tabla);
  }
  return Lancol_tablan(fuggesek, *mod.tabla, nullptr, mod, korlat);
}

}  // namespace

void Dont(const Bemenet& be, const std::vector<Fugges>& fuggesek,
          const Dontes_modja& mod, Veszteseg_dontes& d) {
  d = Veszteseg_dontes();
  // The FD chase only equates symbols and so must end. It needs no limit and can work on the
  // tableau itself.
  if (!be.Fuggesek.Sort_adhat_e()) {
    Tabla sajat;
    Tabla& tabla = mod.tabla != nullptr ? *mod.tabla : sajat;
    if (tabla.cellak.empty()) Felepit(be.Attributumok, be.Felbontas, tabla);
    if (mod.figyelo != nullptr) mod.figyelo->Indul(tabla);
    d.dontes = Lancol(fuggesek, tabla, mod.figyelo)
                   ? Dontes::kVesztesegmentes
                   : Dontes::kNemVesztesegmentes;
    return;
  }
  const uint32_t oszlopok = be.Attributumok.size();
  const uint64_t sorok = be.Felbontas.size();
  // Two bounds apply. With 3 components, 4 columns and lepeses_sor 10, the initial 12 cells must
  // fit lepeses_cella, while the chase may grow to 10 * 4 = 40 cells.
  if (mod.tabla != nullptr && mod.lepeses_sor > 0 && sorok <= mod.lepeses_sor &&
      sorok * oszlopok <= mod.lepeses_cella) {
    const Lancolas_vege v =
        Sort_ad_lancol(be, fuggesek, mod, uint64_t{mod.lepeses_sor} * oszlopok);
    if (Vege(v)) {
      d.dontes = Lancolas_dontese(v);
      return;
    }
    if (mod.figyelo != nullptr) mod.figyelo->Elvet();
  }
  // Implication knows FDs and MVDs only: join dependencies are chased.
  if (!be.Fuggesek.Van_e_illesztesi()) {
    // Owns the implication only when the caller gave none; `kov` refers to one or the other and is
    // used only in this block.
    std::unique_ptr<Kovetkeztetes> sajat;
    if (mod.kov == nullptr) {
      sajat = std::make_unique<Kovetkeztetes>(oszlopok, fuggesek);
    }
    const Kovetkeztetes& kov = mod.kov != nullptr ? *mod.kov : *sajat;
    if (mod.vagasok == nullptr || mod.vagasok->empty() ||
        !Vagasokbol_dont(oszlopok, *mod.vagasok, kov, d.elmelet)) {
      if (mod.komponensek != nullptr) {
        Elmeletbol_dont(oszlopok, *mod.komponensek, kov, d.elmelet);
      } else {
        Elmeletbol_dont(oszlopok, Komponensek(be), kov, d.elmelet);
      }
    }
  }
  d.elmeletbol = d.elmelet.eredmeny != Elmeleti_dontes::kNem_dont;
  if (d.elmeletbol) {
    d.dontes = d.elmelet.eredmeny == Elmeleti_dontes::kVesztesegmentes
                   ? Dontes::kVesztesegmentes
                   : Dontes::kNemVesztesegmentes;
    return;
  }
  // Tested only now because implication needs no tableau: an input too large to chase may already
  // have been decided above.
  if (Tul_nagy_tabla(be)) {
    d.dontes = Dontes::kTul_nagy_tabla;
    return;
  }
  d.dontes = Lancolas_dontese(Sort_ad_lancol(be, fuggesek, mod, kLegtobbCella));
}

Dontes Dont(const Bemenet& be) {
  Veszteseg_dontes d;
  // The default mode has no tableau and lepeses_sor 0, so no bounded chase is tried.
  Dont(be, Oszlopokra(be.Attributumok, be.Fuggesek), Dontes_modja(), d);
  return d.dontes;
}

// mod.tabla must not be null and must already hold the goal's tableau; nothing is built here.
void Kovetkezmenyt_dont(const std::vector<Fugges>& fuggesek, bool illesztesi,
                        const Fugges& cel, const Dontes_modja& mod,
                        Kovetkezmeny_dontes& d) {
  d = Kovetkezmeny_dontes();
  Tabla& t = *mod.tabla;
  const bool sorok = cel.tobbertekes || cel.Illesztesi();
  const std::vector<uint32_t>* egyezes = sorok ? nullptr : &cel.jobb;
  // Starting from a limit sends a tableau too large for the first chase down the same path as a
  // chase that outgrew its bound.
  Lancolas_vege v = Lancolas_vege::kTul_nagy;
  if (t.sorok <= mod.lepeses_sor &&
      uint64_t{t.sorok} * t.oszlopok <= mod.lepeses_cella) {
    v = Lancol_tablan(fuggesek, t, egyezes, mod,
                      uint64_t{mod.lepeses_sor} * t.oszlopok);
  }
  if (Vege(v)) {
    d.kovetkezik = v == Lancolas_vege::kCel;
    return;
  }
  // Also reached when no chase was started, so figyelo must accept Elvet without an Indul before
  // it.
  if (mod.figyelo != nullptr) mod.figyelo->Elvet();
  // Implication knows FDs and MVDs only: with a join dependency on either
  // side, the chase decides, to its limits.
  if (cel.Illesztesi() || illesztesi) {
    v = Lancol_tablan(fuggesek, t, egyezes, mod, kLegtobbCella);
    // At a limit kovetkezik is false too, so kesz has to be read first.
    d.kesz = Vege(v);
    d.vege = v;
    d.kovetkezik = v == Lancolas_vege::kCel;
    return;
  }
  d.elmeletbol = true;
  d.kovetkezik =
      Kovetkeztetes(t.oszlopok, fuggesek).Kovetkezik(cel, d.kulonbozo);
}

void Lezartat_dont(uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                   bool tobbertekes, bool illesztesi,
                   const std::vector<uint32_t>& x, const Dontes_modja& mod,
                   Lezaras_dontes& d) {
  d = Lezaras_dontes();
  const Kovetkeztetes kov(oszlopok, fuggesek);
  if (!tobbertekes) {
    kov.Fd_lezart(x, d.lezart, d.fd_lepesek);
    return;
  }
  // The goal is agreement in all columns: once the two rows are equal, X+ is everything and the
  // chase can stop early.
  std::vector<uint32_t> minden(oszlopok);
  for (uint32_t p = 0; p < oszlopok; ++p) minden[p] = p;
  Tabla& t = *mod.tabla;
  // With join dependencies no basis stands in: the chase goes on to the
  // limit of cells.
  const Lancolas_vege v = Lancol_tablan(
      fuggesek, t, &minden, mod,
      illesztesi ? kLegtobbCella : uint64_t{mod.lepeses_sor} * oszlopok);
  if (Vege(v)) {
    d.sorok = t.sorok;
    d.lezart.assign(oszlopok, false);
    // Row index 0 is all a-symbols, so the closure is where row index 1 holds one. For columns A,
    // B, C, X = {A} and A->B alone, that row goes from a b b to a a b, which gives true, true,
    // false: X+ = {A, B}.
    for (uint32_t p = 0; p < oszlopok; ++p) d.lezart[p] = t.Cella(1, p) == kA;
    return;
  }
  // The chase already had the full cell limit, so nothing else is tried and lezart stays empty.
  if (illesztesi) {
    d.kesz = false;
    d.vege = v;
    return;
  }
  if (mod.figyelo != nullptr) mod.figyelo->Elvet();
  d.elmeletbol = true;
  Bazis b;
  kov.Bazisa(x, b);
  d.lezart = b.lezart;
}

// Expects a limit, not a verdict: whatever is neither the row nor the step limit gets the message
// about cells.
std::string Korlat_hiba(Dontes d, const std::string& fajlnev) {
  std::string hiba;
  if (d == Dontes::kTul_sok_sor) {
    hiba = Kitolt(_("the chase grows the tableau past {1} rows"),
                  {std::to_string(kLancSor)});
  } else if (d == Dontes::kTul_sok_munka) {
    hiba = Kitolt(_("the chase takes more than {1} steps"),
                  {std::to_string(kLancMunka)});
  } else {
    hiba = Kitolt(_("the chase grows the tableau past {1} cells"),
                  {std::to_string(kLegtobbCella)});
  }
  return fajlnev.empty() ? hiba : fajlnev + ": " + hiba;
}
