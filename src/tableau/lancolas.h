#ifndef FELBONTAS_TABLEAU_LANCOLAS_H_
#define FELBONTAS_TABLEAU_LANCOLAS_H_

#include <cstdint>
#include <vector>

#include "input/funkc_fugg.h"
#include "input/nevlista.h"
#include "tableau/tabla.h"

extern const char kVesztesegmentes[];
extern const char kNemVesztesegmentes[];

// A dependency over column positions, each side without repeats.
struct Fugges {
  std::vector<uint32_t> bal;
  std::vector<uint32_t> jobb;
};

std::vector<Fugges> Oszlopokra(const Nevlista& attributumok,
                               const Funkc_Fugg& fuggesek);

// Watches the chase; it never changes what the chase does.
class Lancolas_Figyelo {
 public:
  virtual ~Lancolas_Figyelo() = default;
  // In pass `kor` (from 1), dependency `fugges` found rows `elso` and
  // `masik` agreeing on its left side, and in column `oszlop` the symbol
  // `regi` became `uj` everywhere.
  virtual void Lepes(uint32_t kor, uint32_t fugges, uint32_t elso,
                     uint32_t masik, uint32_t oszlop, Kod regi, Kod uj) = 0;
};

// Chases `tabla` with the dependencies, pass after pass, until a pass changes
// nothing or some row holds no b-symbol. True when a row holds no b-symbol:
// the decomposition is lossless.
bool Lancol(const std::vector<Fugges>& fuggesek, Tabla& tabla,
            Lancolas_Figyelo* figyelo = nullptr);

#endif  // FELBONTAS_TABLEAU_LANCOLAS_H_
