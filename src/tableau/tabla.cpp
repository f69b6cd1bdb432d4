#include "tableau/tabla.h"

void Felepit(const Nevlista& attributumok,
             const std::vector<Nevlista>& felbontas, Tabla& tabla) {
  const uint32_t R = felbontas.size();
  const uint32_t C = attributumok.size();
  tabla.sorok = R;
  tabla.oszlopok = C;
  // Each row is written once, as it is appended: no zeros first.
  tabla.cellak.clear();
  tabla.cellak.reserve(size_t{R} * C);
  tabla.a_meret.assign(C, 0);
  tabla.b_cellak.assign(R, C);
  tabla.tiszta_sorok = 0;
  // Rows holding an attribute join its column's a-symbol; the column's
  // a-rows form one circle in row order.
  std::vector<uint32_t> utolso_a(C, R);
  for (uint32_t r = 0; r < R; ++r) {
    tabla.cellak.insert(tabla.cellak.end(), C, Tabla::Hely{r + 1, r, 1});
    for (const Nev& nev : felbontas[r]) {
      const uint32_t p = *Index(attributumok, nev);
      Tabla::Hely& cella = tabla.At(r, p);
      if (cella.kod == kA) continue;
      cella = {kA, r, 0};
      if (tabla.a_meret[p]++ > 0) {
        Tabla::Hely& elozo = tabla.At(utolso_a[p], p);
        cella.kovetkezo = elozo.kovetkezo;
        elozo.kovetkezo = r;
      }
      utolso_a[p] = r;
      --tabla.b_cellak[r];
    }
    if (tabla.b_cellak[r] == 0) ++tabla.tiszta_sorok;
  }
}

std::string Szimbolum(Kod kod, uint32_t oszlop) {
  const std::string szam = std::to_string(oszlop + 1);
  if (kod == kA) return "a__" + szam;
  return "b" + std::to_string(kod) + "_" + szam;
}
