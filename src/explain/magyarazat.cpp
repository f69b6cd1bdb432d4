#include "explain/magyarazat.h"

#include <algorithm>
#include <vector>

#include "explain/ellenpelda.h"
#include "explain/megorzes.h"
#include "run/futtatas.h"
#include "tableau/lancolas.h"
#include "tableau/tabla.h"

namespace {

// Grids wider or longer than this do not fit a terminal.
constexpr uint32_t kLegtobbOszlop = 30;
constexpr uint32_t kLegtobbSor = 200;
// Dependency preservation gives up beyond this many steps.
constexpr uint64_t kMegorzesKeret = uint64_t{50} << 20;

struct Lepes {
  uint32_t fugges, elso, masik, oszlop;
  Kod regi, uj;
};

class Naplo : public Lancolas_Figyelo {
 public:
  void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override {
    lepesek.push_back({fugges, elso, masik, oszlop, regi, uj});
  }
  std::vector<::Lepes> lepesek;
};

std::string Nevek(const std::vector<uint32_t>& oszlopok, const Nevlista& attr) {
  std::string ki;
  for (uint32_t p : oszlopok) {
    if (!ki.empty()) ki += ",";
    ki += attr[p];
  }
  return ki;
}

void Racs(const Tabla& t, const Nevlista& attr, std::string& ki) {
  const size_t cimke = std::to_string(t.sorok).size();
  std::vector<size_t> szeles(t.oszlopok);
  for (uint32_t p = 0; p < t.oszlopok; ++p) {
    szeles[p] = attr[p].size();
    for (uint32_t r = 0; r < t.sorok; ++r) {
      szeles[p] = std::max(szeles[p], Szimbolum(t.Cella(r, p), p).size());
    }
  }
  // Cells are padded to their column's width; a line ends at its last cell.
  std::string sor;
  auto cella = [&sor](std::string_view s, size_t w) {
    sor += "  ";
    sor += s;
    sor.append(w - std::min(w, s.size()), ' ');
  };
  auto sor_vege = [&sor, &ki]() {
    sor.erase(sor.find_last_not_of(' ') + 1);
    ki += sor + "\n";
    sor.clear();
  };
  cella("", cimke);
  for (uint32_t p = 0; p < t.oszlopok; ++p) cella(attr[p], szeles[p]);
  sor_vege();
  for (uint32_t r = 0; r < t.sorok; ++r) {
    cella(std::to_string(r + 1), cimke);
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      cella(Szimbolum(t.Cella(r, p), p), szeles[p]);
    }
    sor_vege();
  }
}

// Which step gave row `sor` the a-symbol of each column, replaying the
// steps on its symbols; 0 where its component holds the attribute.
std::vector<size_t> Adoi(uint32_t sor, const Tabla& kezdo,
                         const std::vector<Lepes>& lepesek) {
  std::vector<Kod> kod(kezdo.oszlopok);
  std::vector<size_t> ado(kezdo.oszlopok, 0);
  for (uint32_t p = 0; p < kezdo.oszlopok; ++p) kod[p] = kezdo.Cella(sor, p);
  for (size_t k = 0; k < lepesek.size(); ++k) {
    const Lepes& l = lepesek[k];
    if (kod[l.oszlop] != l.regi) continue;
    kod[l.oszlop] = l.uj;
    if (l.uj == kA) ado[l.oszlop] = k + 1;
  }
  return ado;
}

}  // namespace

int Magyaraz(const std::string& utvonal, std::string& ki, std::string& hiba) {
  Beolvasott beolvasott;
  if (!Beolvas(utvonal, beolvasott, hiba)) return 1;
  const Bemenet& be = beolvasott.bemenet;
  const Nevlista& attr = be.Attributumok;
  const std::vector<Fugges> fuggesek = Oszlopokra(attr, be.Fuggesek);
  Tabla kezdo;
  Felepit(attr, be.Felbontas, kezdo);
  Tabla tabla = kezdo;
  Naplo naplo;
  const bool vesztesegmentes = Lancol(fuggesek, tabla, &naplo);
  const bool racs =
      tabla.oszlopok <= kLegtobbOszlop && tabla.sorok <= kLegtobbSor;

  ki += "Attributes (columns):\n";
  for (uint32_t p = 0; p < attr.size(); ++p) {
    ki += "  " + std::to_string(p + 1) + " " + std::string(attr[p]) + "\n";
  }
  ki += "\nComponents (rows):\n";
  for (uint32_t r = 0; r < be.Felbontas.size(); ++r) {
    ki += "  " + std::to_string(r + 1) + " " +
          std::string(beolvasott.sorok[r]) + "\n";
  }
  ki += "\nDependencies:\n";
  if (fuggesek.empty()) ki += "  none\n";
  for (size_t d = 0; d < fuggesek.size(); ++d) {
    ki += "  " + std::to_string(d + 1) + " " + std::string(be.fugges_sorok[d]) +
          "\n";
  }
  if (racs) {
    ki += "\nInitial tableau:\n";
    Racs(kezdo, attr, ki);
  } else {
    ki += "\nThe tableau has " + std::to_string(tabla.sorok) + " rows and " +
          std::to_string(tabla.oszlopok) +
          " columns, too many for a terminal: its grids are left out.\n";
  }

  ki += "\nChase steps:\n";
  if (naplo.lepesek.empty()) ki += "  none\n";
  for (size_t k = 0; k < naplo.lepesek.size(); ++k) {
    const Lepes& l = naplo.lepesek[k];
    ki += "  " + std::to_string(k + 1) + ". " +
          std::string(be.fugges_sorok[l.fugges]) + ": rows " +
          std::to_string(std::min(l.elso, l.masik) + 1) + ", " +
          std::to_string(std::max(l.elso, l.masik) + 1) + " agree on " +
          Nevek(fuggesek[l.fugges].bal, attr) + "; " +
          std::string(attr[l.oszlop]) + ": " + Szimbolum(l.regi, l.oszlop) +
          " -> " + Szimbolum(l.uj, l.oszlop) + "\n";
  }
  if (racs) {
    ki += "\nFinal tableau:\n";
    Racs(tabla, attr, ki);
  }

  ki += "\nVerdict: ";
  if (vesztesegmentes) {
    uint32_t sor = 0;
    while (tabla.b_cellak[sor] > 0) ++sor;
    ki += "vesztes\xc3\xa9gmentes (lossless)\n";
    ki += "Row " + std::to_string(sor + 1) + " holds only a-symbols";
    const std::vector<size_t> ado = Adoi(sor, kezdo, naplo.lepesek);
    std::vector<uint32_t> sajat;
    for (uint32_t p = 0; p < attr.size(); ++p) {
      if (ado[p] == 0) sajat.push_back(p);
    }
    ki += ": " + (sajat.empty() ? std::string("none") : Nevek(sajat, attr)) +
          " from its component";
    for (uint32_t p = 0; p < attr.size(); ++p) {
      if (ado[p] != 0) {
        ki += "; " + std::string(attr[p]) + " from step " +
              std::to_string(ado[p]);
      }
    }
    ki += ".\n";
  } else {
    if (!Ellenpelda_e(tabla, fuggesek, hiba)) {
      hiba = "internal error: the final tableau is no counterexample: " + hiba;
      return 3;
    }
    ki += "nem vesztes\xc3\xa9gmentes (not lossless)\n";
    std::string minden_a;
    for (uint32_t p = 0; p < attr.size() && p < kLegtobbOszlop; ++p) {
      minden_a += (p == 0 ? "" : ", ") + Szimbolum(kA, p);
    }
    if (attr.size() > kLegtobbOszlop) minden_a += ", ...";
    ki +=
        "Counterexample: read as a relation r, the final tableau satisfies "
        "every dependency, yet the natural join of r's projections onto the "
        "components contains the all-a tuple (" +
        minden_a +
        "), which r does not contain. Each row holds a-symbols on its own "
        "component's attributes, so every projection holds the all-a part, "
        "and no row of r is all a-symbols (both checked).\n";
  }

  ki += "\nDependency preservation: ";
  std::vector<std::vector<uint32_t>> komponensek;
  for (const Nevlista& k : be.Felbontas) {
    komponensek.emplace_back();
    for (const Nev& nev : k) komponensek.back().push_back(*Index(attr, nev));
  }
  std::vector<uint32_t> nem;
  if (!Nem_megorzottek(komponensek, attr.size(), fuggesek, kMegorzesKeret,
                       nem)) {
    ki += "not tested: the input is too large.\n";
  } else if (nem.empty()) {
    ki += "every dependency is preserved.\n";
  } else {
    ki += "not preserved:\n";
    for (uint32_t d : nem) {
      ki += "  " + std::string(be.fugges_sorok[d]) + "\n";
    }
  }
  return 0;
}
