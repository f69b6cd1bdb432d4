#ifndef FELBONTAS_ELEMZES_FD_LISTA_H_
#define FELBONTAS_ELEMZES_FD_LISTA_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "elemzes/halmaz.h"
#include "tableau/fd_lezaras.h"

// An FD X->A over at most 64 columns, with one right-hand column.
struct Fd {
  Halmaz bal = 0;
  uint32_t jobb = 0;
  bool operator==(const Fd& o) const { return bal == o.bal && jobb == o.jobb; }
};

// An Fd's two sides as the one FD closure reads them.
struct Fd_oldalai {
  static uint32_t Bal_merete(const Fd& f) {
    return static_cast<uint32_t>(__builtin_popcountll(f.bal));
  }
  template <typename V>
  static void Bal_oszlopai(const Fd& f, V v) {
    Oszlopai(f.bal, v);
  }
  template <typename V>
  static void Jobb_oszlopai(const Fd& f, V v) {
    v(f.jobb);
  }
  template <typename V>
  static void Oszlopai(Halmaz x, V v) {
    for (; x != 0; x &= x - 1) v(static_cast<uint32_t>(__builtin_ctzll(x)));
  }
};

// X+ under a list of FDs that stays as it is while the closer lives.
class Lezaras {
 public:
  explicit Lezaras(const std::vector<Fd>& fd) : lezaro_(kHalmazMeret, fd) {}
  Halmaz operator()(Halmaz x) {
    lezaro_.Lezar(x);
    Halmaz ki = 0;
    for (uint32_t p : lezaro_.Lezart()) ki |= Bit(p);
    return ki;
  }
  // Whether `s` lies in X+: no more of X+ is found than that needs.
  bool Resze_lezartjanak(Halmaz s, Halmaz x) {
    s &= ~x;
    if (s == 0) return true;
    lezaro_.Lezar(
        x, [](uint32_t, size_t) {},
        [&](uint32_t p) { return (s &= ~Bit(p)) == 0; });
    return s == 0;
  }
  // FD `i` left out of what follows, or taken in again.
  void Kihagy(uint32_t i, bool kihagy = true) { lezaro_.Kihagy(i, kihagy); }
  // FD `i`'s left side has lost column `p`.
  void Baljat_vesztette(uint32_t i, uint32_t p) {
    lezaro_.Baljat_vesztette(i, p);
  }

 private:
  Fd_lezaro<Fd, Fd_oldalai> lezaro_;
};

// One step of the textbook's minimal cover, with the closure that
// justifies it.
struct Fedes_lepes {
  enum Fajta {
    kSzetvalaszt,        // X->A,B split into X->A and X->B
    kFolosleges_oszlop,  // B extraneous in X->A: A in (X-B)+
    kFolosleges_fd,      // X->A redundant: A in X+ under the others
  };
  Fajta fajta = kSzetvalaszt;
  Halmaz bal = 0;
  // kSzetvalaszt: the right side's columns; else the one column's bit.
  Halmaz jobb = 0;
  uint32_t oszlop = 0;  // the extraneous column
  // (X-B)+ under the FDs as they then stand, or X+ under the others.
  Halmaz lezart = 0;
  bool ismetelt = false;  // kFolosleges_fd: the FD stands twice
};

// The steps from the FDs they start from to the minimal cover; the first
// kLegtobbFedesLepes of them.
struct Fedes_lepesei {
  std::vector<Fedes_lepes> lepesek;
  bool teljes = true;
  // Whether one more step is kept; its closure is found only then.
  bool Fer() const { return lepesek.size() < kLegtobbFedesLepes; }
  void Hozzaad(const Fedes_lepes& l) { lepesek.push_back(l); }
  static constexpr size_t kLegtobbFedesLepes = 200;
};

// Makes `fd` a minimal cover of itself: no left-hand column that can be
// dropped, no FD that follows from the others, none trivial or repeated.
// Sorted by left side (as Elobb orders sets), then right side. With
// `lepesek`, each column dropped and each FD removed is a step there, in
// the order taken: a trivial or repeated FD, then each FD's columns in
// turn, then the redundant FDs.
void Minimalis_fedes(std::vector<Fd>& fd, Fedes_lepesei* lepesek = nullptr);

// A cover of the closure operator `c` on the columns of `alap` (the
// Duquenne-Guigues basis, by Ganter's NextClosure), as FDs with one
// right-hand column, minimal. `c` maps a subset of `alap` into `alap`.
// With `kezdet`, the basis's FDs before Minimalis_fedes made them minimal,
// with its steps in `lepesek`.
void Fedes(Halmaz alap, const std::function<Halmaz(Halmaz)>& c,
           std::vector<Fd>& ki, std::vector<Fd>* kezdet = nullptr,
           Fedes_lepesei* lepesek = nullptr);

#endif  // FELBONTAS_ELEMZES_FD_LISTA_H_
