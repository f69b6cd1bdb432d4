#ifndef FELBONTAS_TABLEAU_KEPVISELOK_H_
#define FELBONTAS_TABLEAU_KEPVISELOK_H_

#include <cstdint>
#include <vector>

#include "tableau/fugges.h"
#include "tableau/tabla.h"

// For each dependency, one row that stands for every row seen with the same
// left-hand symbols. An open-addressing table of (dependency, row, hash)
// entries, each placed and kept by the hash of its row's symbols when it was
// entered.
//
// Invariant: an entry answers a lookup only when its kept hash is the hash of
// the looking row's current symbols and its row's current symbols match
// them. So a matching entry's row now hashes to its kept hash, and the entry
// lies on the probe path of its row's current symbols. An entry whose row has
// moved on answers nothing (symbols only ever merge, so they never come
// back), and growing the table drops it. A row never answers for itself.
class Kepviselok {
 public:
  Kepviselok(const std::vector<Fugges>& fuggesek, const Tabla& tabla);

  // The row standing for row r's left-hand symbols under dependency d; when
  // there is none, r becomes it and is returned.
  uint32_t Keres(uint32_t d, uint32_t r);

 private:
  struct Bejegyzes {
    uint64_t hasito;
    uint32_t fugges;
    uint32_t sor;  // kUres where the slot is free
  };
  static constexpr uint32_t kUres = UINT32_MAX;

  uint64_t Hasit(uint32_t d, uint32_t r) const;
  bool Egyezik(uint32_t d, uint32_t s, uint32_t r) const;
  void Atrendez();

  const std::vector<Fugges>& fuggesek_;
  const Tabla& tabla_;
  std::vector<Bejegyzes> helyek_;
  size_t db_ = 0;  // slots taken, by live entries and by those moved on
};

#endif  // FELBONTAS_TABLEAU_KEPVISELOK_H_
