#ifndef FELBONTAS_ELEMZES_FD_LISTA_H_
#define FELBONTAS_ELEMZES_FD_LISTA_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "elemzes/halmaz.h"

// An FD X->A over at most 64 columns, with one right-hand column.
struct Fd {
  Halmaz bal = 0;
  uint32_t jobb = 0;
  bool operator==(const Fd& o) const { return bal == o.bal && jobb == o.jobb; }
};

// X+ under the FDs, leaving out FD `kihagy`.
Halmaz Lezaras(Halmaz x, const std::vector<Fd>& fd, size_t kihagy = SIZE_MAX);

// Makes `fd` a minimal cover of itself: no left-hand column that can be
// dropped, no FD that follows from the others, none trivial or repeated.
// Sorted by left side (as Elobb orders sets), then right side.
void Minimalis_fedes(std::vector<Fd>& fd);

// A cover of the closure operator `c` on the columns of `alap` (the
// Duquenne-Guigues basis, by Ganter's NextClosure), as FDs with one
// right-hand column, minimal. `c` maps a subset of `alap` into `alap`.
void Fedes(Halmaz alap, const std::function<Halmaz(Halmaz)>& c,
           std::vector<Fd>& ki);

#endif  // FELBONTAS_ELEMZES_FD_LISTA_H_
