#include "jelentes/jelentes_szoveg.h"

#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

namespace {

void Szovegesen(const Magyarazat& m, std::string& ki, const Kiiro* ir) {
  // Pieces end lines: a locale's encoding is applied to each on its own.
  auto ha_nagy = [&]() {
    if (ir == nullptr || ki.size() < kDarab) return;
    (*ir)(ki);
    ki.clear();
  };
  switch (m.feladat) {
    case Feladat::kKovetkezmeny:
      Kerdes_szovegesen(m, ki);
      return;
    case Feladat::kLezaras:
      Lezaras_szovegesen(m, ki);
      return;
    case Feladat::kNormalizalas:
      Normalizalas_szovegesen(m, ki);
      return;
    case Feladat::kVesztesegmentes:
      break;
  }
  const Bemenet& be = m.be.bemenet;
  Tippek_szovegesen(m, ki);
  Attributumok(be, ki);
  ki += _("Components (rows):");
  ki += "\n";
  for (uint32_t r = 0; r < be.Felbontas.size(); ++r) {
    ki += "  " + Szam(r + 1) + " " + Komponens_sora(be, r) + "\n";
    ha_nagy();
  }
  ki += "\n";
  Lancolas(m, ki);
  ha_nagy();
  ki += "\n";
  Itelet(m, ki);
  Ket_soros_racs(m, ki);
  ki += "\n";
  Megorzes_szovegesen(m, ki);
  ki += "\n";
  Elemzes_szovegesen(m, ki);
}

}  // namespace

void Szovegesen(const Magyarazat& m, std::string& ki) {
  Szovegesen(m, ki, nullptr);
}

void Szovegesen(const Magyarazat& m, const Kiiro& ir) {
  std::string ki;
  Szovegesen(m, ki, &ir);
  ir(ki);
}
