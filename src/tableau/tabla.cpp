#include "tableau/tabla.h"

void Felepit(const Nevlista& attributumok,
             const std::vector<Nevlista>& felbontas, Tabla& tabla) {
  const uint32_t R = felbontas.size();
  const uint32_t C = attributumok.size();
  tabla.sorok = R;
  tabla.oszlopok = C;
  tabla.cellak.resize(size_t{R} * C);
  tabla.kovetkezo.resize(size_t{R} * C);
  tabla.meret.assign(size_t{R + 1} * C, 1);
  tabla.b_cellak.assign(R, C);
  tabla.tiszta_sorok = 0;
  for (uint32_t p = 0; p < C; ++p) {
    tabla.meret[size_t{p} * (R + 1) + kA] = 0;
    for (uint32_t r = 0; r < R; ++r) {
      tabla.cellak[size_t{p} * R + r] = r + 1;
      tabla.kovetkezo[size_t{p} * R + r] = r;
    }
  }
  // Rows holding an attribute join its column's a-symbol; the column's
  // a-rows form one circle in row order.
  std::vector<uint32_t> utolso_a(C, R);
  for (uint32_t r = 0; r < R; ++r) {
    for (const Nev& nev : felbontas[r]) {
      const uint32_t p = *Index(attributumok, nev);
      const size_t cella = size_t{p} * R + r;
      if (tabla.cellak[cella] == kA) continue;
      tabla.meret[size_t{p} * (R + 1) + r + 1] = 0;
      tabla.cellak[cella] = kA;
      const size_t elso = size_t{p} * (R + 1) + kA;
      if (tabla.meret[elso]++ > 0) {
        const size_t elozo = size_t{p} * R + utolso_a[p];
        tabla.kovetkezo[cella] = tabla.kovetkezo[elozo];
        tabla.kovetkezo[elozo] = r;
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
