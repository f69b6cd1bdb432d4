#ifndef FELBONTAS_TABLEAU_KEPVISELOK_H_
#define FELBONTAS_TABLEAU_KEPVISELOK_H_

#include <cstdint>
#include <vector>

#include "tableau/fugges.h"
#include "tableau/tabla.h"

// For each dependency, one row that stands for every row seen with the same
// left-hand symbols. An open-addressing table of (dependency, row) pairs,
// placed by the row's symbols when it was entered. A match compares the
// rows' current symbols, so an entry whose row has moved on since is never
// matched wrongly.
class Kepviselok {
 public:
  Kepviselok(const std::vector<Fugges>& fuggesek, const Tabla& tabla);

  // The row standing for row r's left-hand symbols under dependency d; when
  // there was none, r becomes it and is returned.
  uint32_t Keres(uint32_t d, uint32_t r);

 private:
  struct Bejegyzes {
    uint32_t fugges;
    uint32_t sor;  // kUres where the slot is free
  };
  static constexpr uint32_t kUres = UINT32_MAX;

  uint64_t Hasit(uint32_t d, uint32_t r) const;
  bool Egyezik(uint32_t d, uint32_t s, uint32_t r) const;
  void Novel();

  const std::vector<Fugges>& fuggesek_;
  const Tabla& tabla_;
  std::vector<Bejegyzes> helyek_;
  size_t db_ = 0;
};

#endif  // FELBONTAS_TABLEAU_KEPVISELOK_H_
