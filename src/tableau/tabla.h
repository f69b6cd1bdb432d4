#ifndef FELBONTAS_TABLEAU_TABLA_H_
#define FELBONTAS_TABLEAU_TABLA_H_

#include <cstdint>
#include <string>
#include <vector>

#include "input/nevlista.h"

// A symbol of one column as a small code: 0 is the column's a-symbol, and
// r + 1 is the b-symbol that row r was built with.
using Kod = uint32_t;
constexpr Kod kA = 0;

// The tableau: one row per component, one column per attribute. Each column
// keeps its rows grouped by symbol, so that equating two symbols relabels
// one group instead of scanning the column.
struct Tabla {
  // What a cell keeps, side by side so that one memory access finds it.
  struct Hely {
    Kod kod;             // the cell's symbol
    uint32_t kovetkezo;  // the next row with the same symbol, in a circle
    uint32_t meret;      // rows holding this row's own b-symbol
  };

  uint32_t sorok = 0;
  uint32_t oszlopok = 0;
  std::vector<Hely> cellak;        // row r, column p: r * oszlopok + p
  std::vector<uint32_t> a_meret;   // rows holding each column's a-symbol
  std::vector<uint32_t> b_cellak;  // b-symbols left in each row
  uint32_t tiszta_sorok = 0;       // rows without a b-symbol

  Hely& At(uint32_t sor, uint32_t oszlop) {
    return cellak[size_t{sor} * oszlopok + oszlop];
  }
  const Hely& At(uint32_t sor, uint32_t oszlop) const {
    return cellak[size_t{sor} * oszlopok + oszlop];
  }
  Kod Cella(uint32_t sor, uint32_t oszlop) const { return At(sor, oszlop).kod; }
  // Rows holding the symbol `kod` in the column.
  uint32_t& Meret(uint32_t oszlop, Kod kod) {
    return kod == kA ? a_meret[oszlop] : At(kod - 1, oszlop).meret;
  }
  uint32_t Meret(uint32_t oszlop, Kod kod) const {
    return kod == kA ? a_meret[oszlop] : At(kod - 1, oszlop).meret;
  }
};

// One row per component of `felbontas`, over the sorted `attributumok`.
void Felepit(const Nevlista& attributumok,
             const std::vector<Nevlista>& felbontas, Tabla& tabla);

// The symbol's text: 'a__3' for column 2's a-symbol, 'b2_3' for code 2 there.
std::string Szimbolum(Kod kod, uint32_t oszlop);

#endif  // FELBONTAS_TABLEAU_TABLA_H_
