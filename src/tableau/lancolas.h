#ifndef FELBONTAS_TABLEAU_LANCOLAS_H_
#define FELBONTAS_TABLEAU_LANCOLAS_H_

#include <cstdint>
#include <vector>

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
  // Multivalued dependency `fugges` found rows `elso` and `masik` agreeing
  // on its left side and added row `uj`: `elso`'s symbols on the left and
  // right side, `masik`'s elsewhere.
  virtual void Sort_ad(uint32_t fugges, uint32_t elso, uint32_t masik,
                       uint32_t uj) {
    (void)fugges, (void)elso, (void)masik, (void)uj;
  }
  // Join dependency `fugges` joined the parts of rows `sorok`, one for each
  // of its components in order, into the new row `uj`.
  virtual void Sorokat_illeszt(uint32_t fugges,
                               const std::vector<uint32_t>& sorok,
                               uint32_t uj) {
    (void)fugges, (void)sorok, (void)uj;
  }
};

// Chases `tabla` with the dependencies until nothing changes or some row
// holds no b-symbol. True when a row holds no b-symbol: the decomposition is
// lossless.
bool Lancol(const std::vector<Fugges>& fuggesek, Tabla& tabla,
            Lancolas_Figyelo* figyelo = nullptr);

#endif  // FELBONTAS_TABLEAU_LANCOLAS_H_
