#ifndef FELBONTAS_ELEMZES_HALMAZ_H_
#define FELBONTAS_ELEMZES_HALMAZ_H_

#include <cstdint>
#include <vector>

// A set of at most 64 columns, as the analysis of a schema takes them.
using Halmaz = uint64_t;
constexpr uint32_t kHalmazMeret = 64;

inline Halmaz Bit(uint32_t p) { return Halmaz{1} << p; }

inline Halmaz Halmazza(const std::vector<uint32_t>& oszlopok) {
  Halmaz h = 0;
  for (uint32_t p : oszlopok) h |= Bit(p);
  return h;
}

// The columns in ascending order.
inline std::vector<uint32_t> Oszlopai(Halmaz h) {
  std::vector<uint32_t> ki;
  for (uint32_t p = 0; h != 0; ++p, h >>= 1) {
    if (h & 1) ki.push_back(p);
  }
  return ki;
}

inline bool Resze(Halmaz a, Halmaz b) { return (a & ~b) == 0; }

// Sets by size, then by their columns in ascending order: of two sets of
// one size, the one that holds the lowest column where they differ.
inline bool Elobb(Halmaz a, Halmaz b) {
  const int na = __builtin_popcountll(a), nb = __builtin_popcountll(b);
  if (na != nb) return na < nb;
  const Halmaz d = a ^ b;
  return (a & d & (~d + 1)) != 0;
}

#endif  // FELBONTAS_ELEMZES_HALMAZ_H_
