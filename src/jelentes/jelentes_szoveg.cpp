/*
 * Writes the text report for the question in `m.feladat`, either into a string or in pieces to a
 * Kiiro. Both public overloads lead to one writer, where a null `kiiro` means that the whole
 * report stays in `ki`.
 */
#include "jelentes/jelentes_szoveg.h"

#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

namespace {

void Szovegesen(const Magyarazat& m, std::string& ki, const Kiiro* kiiro,
                Jeloles j) {
  const Iras& ir = Szoveges_iras(j);
  // Pieces end lines: a locale's encoding is applied to each on its own.
  auto ha_nagy = [&]() {
    if (kiiro == nullptr || ki.size() < kDarab) return;
    (*kiiro)(ki);
    ki.clear();
  };
  // The other questions return from here; the lossless one goes on to the long report below.
  switch (m.feladat) {
    case Feladat::kKovetkezmeny:
      Kerdes_szovegesen(m, ki, ir);
      return;
    case Feladat::kLezaras:
      Lezaras_szovegesen(m, ki, ir);
      return;
    case Feladat::kNormalizalas:
      Normalizalas_szovegesen(m, ki, ir);
      return;
    case Feladat::kEkvivalencia:
      Ekvivalencia_szovegesen(m, ki, ir);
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
    ki += "  " + Szam(r + 1) + " " + Komponens_sora(be, r, ir) + "\n";
    ha_nagy();
  }
  ki += "\n";
  Lancolas(m, ki, ir);
  ha_nagy();
  ki += "\n";
  Itelet(m, ki, ir);
  Ket_soros_racs(m, ki);
  Illesztes_szovegesen(m, ki, ir);
  ki += "\n";
  Megorzes_szovegesen(m, ki, ir);
  ki += "\n";
  Elemzes_szovegesen(m, ki, ir);
}

}  // namespace

void Szovegesen(const Magyarazat& m, std::string& ki, Jeloles j) {
  Szovegesen(m, ki, nullptr, j);
}

void Szovegesen(const Magyarazat& m, const Kiiro& ir, Jeloles j) {
  std::string ki;
  Szovegesen(m, ki, &ir, j);
  // Hands on what is left since the last piece. Questions other than the lossless one arrive here
  // whole, as they return before ha_nagy is called.
  ir(ki);
}
