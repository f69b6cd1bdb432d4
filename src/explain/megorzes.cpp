/*
 * Finds the dependencies that the components cannot enforce on their own, without computing any
 * projection. One closure engine is built for the dependencies and reused: it counts the left-hand
 * names each dependency still lacks and fires it when the count reaches zero. The test grows one
 * column set per dependency through these closures and adds up their steps, so that it can stop at
 * the budget.
 */
#include "explain/megorzes.h"

namespace {

// Attribute closures under the dependencies, one after another, in time
// proportional to the dependencies that fire.
class Lezaro {
 public:
  Lezaro(uint32_t oszlopok, const std::vector<Fugges>& fuggesek)
      : fuggesek_(fuggesek),
        hasznalok_(oszlopok),
        hiany_(fuggesek.size()),
        benne_(oszlopok, 0) {
    for (uint32_t d = 0; d < fuggesek.size(); ++d) {
      // A name listed twice in bal is entered twice, which matches hiany_ starting at bal.size().
      for (uint32_t p : fuggesek[d].bal) hasznalok_[p].push_back(d);
    }
  }

  // The closure of `alap`, left in `lezart`; returns the steps it took.
  uint64_t Lezar(const std::vector<uint32_t>& alap,
                 std::vector<uint32_t>& lezart) {
    // Only the flags named in lezart are cleared, so the caller must pass back the previous result
    // unchanged; a fresh vector would leave old flags set.
    for (uint32_t p : lezart) benne_[p] = 0;
    lezart.clear();
    for (uint32_t d = 0; d < fuggesek_.size(); ++d) {
      hiany_[d] = fuggesek_[d].bal.size();
    }
    uint64_t lepes = fuggesek_.size();
    for (uint32_t p : alap) Betesz(p, lezart);
    // lezart is also the work list and grows during the walk, hence the index instead of an
    // iterator. With 0->1 and 1->2, starting from 0 it becomes 0, 1, 2.
    for (size_t i = 0; i < lezart.size(); ++i) {
      for (uint32_t d : hasznalok_[lezart[i]]) {
        ++lepes;
        if (--hiany_[d] > 0) continue;
        for (uint32_t y : fuggesek_[d].jobb) Betesz(y, lezart);
      }
    }
    return lepes;
  }

  bool Benne(uint32_t p) const { return benne_[p] != 0; }

 private:
  void Betesz(uint32_t p, std::vector<uint32_t>& lezart) {
    if (benne_[p] != 0) return;
    benne_[p] = 1;
    lezart.push_back(p);
  }

  const std::vector<Fugges>& fuggesek_;
  std::vector<std::vector<uint32_t>> hasznalok_;  // dependencies reading p
  std::vector<uint32_t> hiany_;  // left-hand names not yet in the closure
  std::vector<char> benne_;
};

}  // namespace

bool Nem_megorzottek(const std::vector<std::vector<uint32_t>>& komponensek,
                     uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                     const std::vector<Fugges>* alatta, uint64_t keret,
                     std::vector<uint32_t>& nem_megorzott) {
  const std::vector<Fugges>& zaro = alatta ? *alatta : fuggesek;
  // Every dependency runs at least one closure per component, each of which
  // starts by looking at every dependency.
  const uint64_t legalabb = uint64_t{fuggesek.size()} * komponensek.size();
  // Ten dependencies, four components and ten closing dependencies need at least 400 steps, so a
  // smaller budget is refused before any work.
  if (legalabb > keret || legalabb * zaro.size() > keret) return false;
  Lezaro lezaro(oszlopok, zaro);
  std::vector<char> z(oszlopok, 0);
  std::vector<uint32_t> z_elemei, alap, lezart;
  uint64_t lepes = 0;
  for (uint32_t d = 0; d < fuggesek.size(); ++d) {
    for (uint32_t p : z_elemei) z[p] = 0;
    z_elemei.clear();
    for (uint32_t p : fuggesek[d].bal) {
      if (!z[p]) z_elemei.push_back(p);
      z[p] = 1;
    }
    // With A->B, B->C and A->C over (A,B) and (B,C), testing A->C adds B through the first
    // component and C through the second; the next pass adds nothing and ends the loop.
    for (bool nott = true; nott;) {
      nott = false;
      for (const std::vector<uint32_t>& ri : komponensek) {
        alap.clear();
        for (uint32_t p : ri) {
          if (z[p]) alap.push_back(p);
        }
        lepes += ri.size() + lezaro.Lezar(alap, lezart);
        // Numbers may already have been appended by now, so the list is complete only when true is
        // returned.
        if (lepes > keret) return false;
        for (uint32_t p : ri) {
          if (z[p] || !lezaro.Benne(p)) continue;
          z[p] = 1;
          z_elemei.push_back(p);
          nott = true;
        }
      }
    }
    for (uint32_t y : fuggesek[d].jobb) {
      if (!z[y]) {
        // One missing column is enough, and stopping here keeps the number from being appended
        // twice.
        nem_megorzott.push_back(d);
        break;
      }
    }
  }
  return true;
}
