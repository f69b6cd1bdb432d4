#ifndef FELBONTAS_ELEMZES_KULCSOK_H_
#define FELBONTAS_ELEMZES_KULCSOK_H_

#include <cstddef>
#include <vector>

#include "elemzes/fd_lista.h"

// The candidate keys of the columns `s` under `fd`, a cover of the FDs that
// hold among them (Lucchesi and Osborn 1978): every minimal X within s with
// s in X+. Sorted as Elobb orders sets. False when there were more than
// `korlat`, and only the first `korlat` found are kept.
bool Kulcsok(Halmaz s, const std::vector<Fd>& fd, size_t korlat,
             std::vector<Halmaz>& kulcsok);

// `t`, which determines `s`, with its columns dropped one by one, in
// column order, while the rest still determines s: a minimal such set
// (a key, where s is all of t's component).
Halmaz Szukit(Halmaz t, Halmaz s, Lezaras& lezart);

#endif  // FELBONTAS_ELEMZES_KULCSOK_H_
