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

// The keys as a student finds them: the columns that every key holds (on
// no right side of the cover), those that none holds (on a right side and
// on no left side), then each candidate between, those columns and one
// more set of the rest, by size, with its closure; a set that holds a key
// found before is a superkey and is not tried.
struct Kulcs_probalkozas {
  enum Eredmeny { kKulcs, kSzuperkulcs, kEgyik_sem };
  Halmaz x = 0;
  Halmaz lezart = 0;
  Eredmeny eredmeny = kEgyik_sem;
};
struct Kulcs_lepesei {
  Halmaz mindben = 0;
  Halmaz egyikben_sem = 0;
  std::vector<Kulcs_probalkozas> probak;  // where the schema has at most
                                          // kLegtobbListazott columns
  uint64_t probak_szama = 0;
  bool megszamolva = true;  // false when the candidates were too many to try
  static constexpr uint32_t kLegtobbListazott = 12;
  static constexpr uint32_t kLegtobbKozepso = 20;
};
void Kulcsok_lepesenkent(Halmaz s, const std::vector<Fd>& fd,
                         Kulcs_lepesei& ki);

// `t`, which determines `s`, with its columns dropped one by one, in
// column order, while the rest still determines s: a minimal such set
// (a key, where s is all of t's component).
Halmaz Szukit(Halmaz t, Halmaz s, Lezaras& lezart);

#endif  // FELBONTAS_ELEMZES_KULCSOK_H_
