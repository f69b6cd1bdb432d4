#ifndef FELBONTAS_TABLEAU_BOVULO_TABLA_H_
#define FELBONTAS_TABLEAU_BOVULO_TABLA_H_

#include <cstdint>
#include <vector>

#include "input/nevlista.h"
#include "tableau/tabla.h"

// A tableau that can gain rows, as the chase with multivalued dependencies
// needs: just the symbols, row r's at r * oszlopok. No symbol is ever made:
// every cell holds a code that the initial tableau's column held.
struct Bovulo_tabla {
  uint32_t sorok = 0;
  uint32_t oszlopok = 0;
  std::vector<Kod> cellak;

  Kod Cella(uint32_t sor, uint32_t oszlop) const {
    return cellak[size_t{sor} * oszlopok + oszlop];
  }
  Kod& Cella(uint32_t sor, uint32_t oszlop) {
    return cellak[size_t{sor} * oszlopok + oszlop];
  }
  bool Csak_a(uint32_t sor) const {
    for (uint32_t p = 0; p < oszlopok; ++p) {
      if (Cella(sor, p) != kA) return false;
    }
    return true;
  }
};

// One row per component of `felbontas`, over the sorted `attributumok`, as
// Felepit builds it.
void Felepit(const Nevlista& attributumok,
             const std::vector<Nevlista>& felbontas, Bovulo_tabla& tabla);

// The symbols of `tabla`, and back: a Tabla holding only the symbols (and
// the count of b-symbols in each row), as the renderings and the
// counterexample check read it.
Bovulo_tabla Bovulova(const Tabla& tabla);
void Tablava(const Bovulo_tabla& bovulo, Tabla& tabla);

// Rows found by their symbols in a fixed set of columns: for each
// combination, the first row entered with it. The rows' symbols in those
// columns must not change while they are entered.
class Vetuletek {
 public:
  static constexpr uint32_t kNincs = UINT32_MAX;

  // Forgets every row; `oszlopok` (all columns when null) outlives the use.
  void Uj(const std::vector<uint32_t>* oszlopok);
  // The first row entered with `sor`'s symbols; `sor` itself, now entered,
  // when there is none.
  uint32_t Bevesz(const Bovulo_tabla& t, uint32_t sor);
  // The first row entered with `sor`'s symbols, or kNincs.
  uint32_t Keres(const Bovulo_tabla& t, uint32_t sor) const;

 private:
  uint32_t Hash(const Bovulo_tabla& t, uint32_t sor) const;
  bool Egyenlo(const Bovulo_tabla& t, uint32_t a, uint32_t b) const;
  void Nagyobb();

  const std::vector<uint32_t>* oszlopok_ = nullptr;
  std::vector<uint32_t> rekesz_;  // a row + 1, or 0 where empty
  std::vector<uint32_t> hash_;    // the hash of each slot's row
  size_t db_ = 0;
};

#endif  // FELBONTAS_TABLEAU_BOVULO_TABLA_H_
