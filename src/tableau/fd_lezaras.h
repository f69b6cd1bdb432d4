#ifndef FELBONTAS_TABLEAU_FD_LEZARAS_H_
#define FELBONTAS_TABLEAU_FD_LEZARAS_H_

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tableau/fugges.h"

// The FD closure X+, in time linear in the FDs' size: each FD counts the
// left-hand columns not yet in and fires when the count reaches zero, at
// once where its left side is empty; the FDs fire in the order they came
// ready, each adding its right-hand columns. Built once for a list of FDs,
// it closes one set after another.
//
// F is an FD as the caller holds it, and O reads its two sides:
//   static uint32_t Bal_merete(const F&);                   // read once
//   template <class V> static void Bal_oszlopai(const F&, V v);  // v(p)
//   template <class V> static void Jobb_oszlopai(const F&, V v);
//   template <class X, class V> static void Oszlopai(const X&, V v);
// the last for the sets of columns closed. A left-hand column written twice is
// counted twice, and comes in once.
template <typename F, typename O>
class Fd_lezaro {
 public:
  Fd_lezaro(uint32_t oszlopok, const std::vector<F>& fd)
      : fd_(fd),
        baljan_(oszlopok),
        alap_(fd.size()),
        hiany_(fd.size()),
        kor_(fd.size(), 0),
        ki_(fd.size(), 0),
        benne_(oszlopok, 0) {
    for (uint32_t i = 0; i < fd.size(); ++i) {
      O::Bal_oszlopai(fd[i], [&](uint32_t p) { baljan_[p].push_back(i); });
      alap_[i] = O::Bal_merete(fd[i]);
      if (alap_[i] == 0) ures_.push_back(i);
    }
  }

  // FD `i` takes no part from now on, or again.
  void Kihagy(uint32_t i, bool kihagy = true) { ki_[i] = kihagy; }
  // FD `i`'s left side, as the caller holds it, has lost column `p`.
  void Baljat_vesztette(uint32_t i, uint32_t p) {
    std::vector<uint32_t>& l = baljan_[p];
    l.erase(std::find(l.begin(), l.end(), i));
    if (--alap_[i] == 0) {
      ures_.insert(std::lower_bound(ures_.begin(), ures_.end(), i), i);
    }
  }

  // The closure of the columns `x` lists, in `Lezart()` in the order they
  // came in. `tuzel(i, eleje)` hears each FD i that fired, `eleje` being
  // where the columns it added start in `Lezart()`. Returns the work done:
  // one for each FD and one for each left-hand column that came in.
  template <typename X, typename T>
  uint64_t Lezar(const X& x, T tuzel) {
    return Lezar(x, tuzel, [](uint32_t) { return false; });
  }
  // The same, stopping as soon as `eleg(p)`, told of each column p as it
  // comes in, says that enough of X+ is known; Lezart() is then a part.
  template <typename X, typename T, typename E>
  uint64_t Lezar(const X& x, T tuzel, E eleg) {
    for (uint32_t p : lezart_) benne_[p] = 0;
    lezart_.clear();
    sor_.clear();
    // A count is set afresh when the round first touches it, so that a
    // closure costs nothing for the FDs it never reads.
    if (++aktualis_ == 0) {
      std::fill(kor_.begin(), kor_.end(), 0);
      aktualis_ = 1;
    }
    for (uint32_t i : ures_) {
      if (!ki_[i]) sor_.push_back(i);
    }
    uint64_t munka = fd_.size();
    bool kesz = false;
    const auto felvesz = [&](uint32_t p) {
      if (benne_[p]) return;
      benne_[p] = 1;
      lezart_.push_back(p);
      if (eleg(p)) kesz = true;
      munka += baljan_[p].size();
      for (uint32_t i : baljan_[p]) {
        if (kor_[i] != aktualis_) {
          kor_[i] = aktualis_;
          hiany_[i] = alap_[i];
        }
        if (--hiany_[i] == 0 && !ki_[i]) sor_.push_back(i);
      }
    };
    O::Oszlopai(x, felvesz);
    for (size_t k = 0; k < sor_.size() && !kesz; ++k) {
      const size_t eleje = lezart_.size();
      O::Jobb_oszlopai(fd_[sor_[k]], felvesz);
      if (lezart_.size() > eleje) tuzel(sor_[k], eleje);
    }
    return munka;
  }
  template <typename X>
  uint64_t Lezar(const X& x) {
    return Lezar(x, [](uint32_t, size_t) {});
  }

  const std::vector<uint32_t>& Lezart() const { return lezart_; }
  bool Benne(uint32_t p) const { return benne_[p] != 0; }

 private:
  const std::vector<F>& fd_;
  std::vector<std::vector<uint32_t>> baljan_;  // the FDs reading each column
  std::vector<uint32_t> alap_;                 // left-hand columns, per FD
  std::vector<uint32_t> hiany_;  // of them not yet in, in round kor_
  std::vector<uint32_t> kor_;
  uint32_t aktualis_ = 0;
  std::vector<uint32_t> ures_;  // the FDs with an empty left side
  std::vector<char> ki_;        // left out
  std::vector<char> benne_;
  std::vector<uint32_t> lezart_, sor_;
};

// A Fugges's two sides: its two lists of columns.
struct Fugges_oldalai {
  static uint32_t Bal_merete(const Fugges& f) {
    return static_cast<uint32_t>(f.bal.size());
  }
  template <typename V>
  static void Bal_oszlopai(const Fugges& f, V v) {
    for (uint32_t p : f.bal) v(p);
  }
  template <typename V>
  static void Jobb_oszlopai(const Fugges& f, V v) {
    for (uint32_t p : f.jobb) v(p);
  }
  template <typename V>
  static void Oszlopai(const std::vector<uint32_t>& x, V v) {
    for (uint32_t p : x) v(p);
  }
};
using Fd_lezaro_lista = Fd_lezaro<Fugges, Fugges_oldalai>;

#endif  // FELBONTAS_TABLEAU_FD_LEZARAS_H_
