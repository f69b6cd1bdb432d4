#include "tableau/kepviselok.h"

Kepviselok::Kepviselok(const std::vector<Fugges>& fuggesek, const Tabla& tabla)
    : fuggesek_(fuggesek), tabla_(tabla), helyek_(1024, {0, kUres}) {}

uint64_t Kepviselok::Hasit(uint32_t d, uint32_t r) const {
  uint64_t h = (uint64_t{d} + 1) * 0x9e3779b97f4a7c15ULL;
  for (uint32_t p : fuggesek_[d].bal) {
    h = (h ^ tabla_.Cella(r, p)) * 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 31;
  }
  return h;
}

bool Kepviselok::Egyezik(uint32_t d, uint32_t s, uint32_t r) const {
  for (uint32_t p : fuggesek_[d].bal) {
    if (tabla_.Cella(s, p) != tabla_.Cella(r, p)) return false;
  }
  return true;
}

uint32_t Kepviselok::Keres(uint32_t d, uint32_t r) {
  const size_t maszk = helyek_.size() - 1;
  for (size_t i = Hasit(d, r) & maszk;; i = (i + 1) & maszk) {
    Bejegyzes& b = helyek_[i];
    if (b.sor == kUres) {
      b = {d, r};
      if (2 * ++db_ > helyek_.size()) Novel();
      return r;
    }
    if (b.fugges == d && Egyezik(d, b.sor, r)) return b.sor;
  }
}

// Doubles the table, placing each entry by its row's current symbols.
void Kepviselok::Novel() {
  std::vector<Bejegyzes> regi(2 * helyek_.size(), {0, kUres});
  regi.swap(helyek_);
  const size_t maszk = helyek_.size() - 1;
  for (const Bejegyzes& b : regi) {
    if (b.sor == kUres) continue;
    size_t i = Hasit(b.fugges, b.sor) & maszk;
    while (helyek_[i].sor != kUres) i = (i + 1) & maszk;
    helyek_[i] = b;
  }
}
