/*
 * Finds, for a dependency and a row, another recorded row with the same left-side symbols, using
 * an open-addressed table with linear probing. Symbols may change after an entry is stored, so
 * Keres compares current symbols and Atrendez later drops outdated entries.
 */
#include "tableau/kepviselok.h"

// The size must stay a power of two, because positions are masked with size - 1.
Kepviselok::Kepviselok(const std::vector<Fugges>& fuggesek, const Tabla& tabla)
    : fuggesek_(fuggesek), tabla_(tabla), helyek_(1024, {0, 0, kUres}) {}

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
  const uint64_t h = Hasit(d, r);
  const size_t maszk = helyek_.size() - 1;
  bool sajat = false;  // r's own entry answers for its current symbols
  for (size_t i = h & maszk;; i = (i + 1) & maszk) {
    Bejegyzes& b = helyek_[i];
    if (b.sor == kUres) {
      // Probing runs on past r's own entry, since another matching row is preferred; the flag
      // prevents a second entry for r.
      if (sajat) return r;
      b = {h, d, r};
      // Staying at most half full guarantees the empty slot that ends each probe.
      if (2 * ++db_ > helyek_.size()) Atrendez();
      return r;
    }
    if (b.hasito != h || b.fugges != d || !Egyezik(d, b.sor, r)) continue;
    if (b.sor != r) return b.sor;
    sajat = true;
  }
}

// Rebuilds the table without the entries whose rows have moved on, doubling
// it when the live ones fill more than a quarter.
void Kepviselok::Atrendez() {
  std::vector<Bejegyzes> regi;
  regi.swap(helyek_);
  size_t elo = 0;
  for (Bejegyzes& b : regi) {
    if (b.sor != kUres && b.hasito != Hasit(b.fugges, b.sor)) b.sor = kUres;
    elo += b.sor != kUres;
  }
  // From 1024 slots, 300 live entries give 2048, while 200 keep 1024.
  helyek_.assign(4 * elo > regi.size() ? 2 * regi.size() : regi.size(),
                 {0, 0, kUres});
  const size_t maszk = helyek_.size() - 1;
  for (const Bejegyzes& b : regi) {
    if (b.sor == kUres) continue;
    size_t i = b.hasito & maszk;
    while (helyek_[i].sor != kUres) i = (i + 1) & maszk;
    helyek_[i] = b;
  }
  db_ = elo;
}
