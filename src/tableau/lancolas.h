#ifndef FELBONTAS_TABLEAU_LANCOLAS_H_
#define FELBONTAS_TABLEAU_LANCOLAS_H_

#include <cstdint>
#include <vector>

#include "input/elemzo.h"
#include "tableau/fugges.h"
#include "tableau/tabla.h"

extern const char kVesztesegmentes[];
extern const char kNemVesztesegmentes[];

// The verdict line of the output file, in ISO 8859-2.
inline const char* Verdikt(bool vesztesegmentes) {
  return vesztesegmentes ? kVesztesegmentes : kNemVesztesegmentes;
}

// Watches the chase; it never changes what the chase does.
class Lancolas_Figyelo {
 public:
  virtual ~Lancolas_Figyelo() = default;
  // Dependency `fugges` found rows `elso` and `masik` agreeing on its left
  // side, and in column `oszlop` the symbol `regi` became `uj` everywhere.
  virtual void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik,
                     uint32_t oszlop, Kod regi, Kod uj) = 0;
};

// Chases `tabla` with the dependencies until nothing changes or some row
// holds no b-symbol. True when a row holds no b-symbol: the decomposition is
// lossless.
bool Lancol(const std::vector<Fugges>& fuggesek, Tabla& tabla,
            Lancolas_Figyelo* figyelo = nullptr);

// True when the input's decomposition is lossless.
bool Vesztesegmentes_e(const Bemenet& be);

#endif  // FELBONTAS_TABLEAU_LANCOLAS_H_
