#ifndef FELBONTAS_TABLEAU_KOVETKEZTETES_H_
#define FELBONTAS_TABLEAU_KOVETKEZTETES_H_

#include <cstdint>
#include <vector>

#include "tableau/fugges.h"

// The dependency basis of X under functional and multivalued dependencies
// together (Beeri 1980): the finest partition of U - X into blocks such that
// X->>Y follows exactly when Y - X is a union of blocks. Each FD V->W counts
// as the MVDs V->>A, A in W; X->A then follows exactly when A is in X, or
// {A} is a block and some FD V->W has A in W and not in V.
struct Bazis {
  static constexpr uint32_t kX = UINT32_MAX;
  std::vector<uint32_t> blokk;  // each column's block, kX on X
  std::vector<uint32_t> meret;  // each block's size
  std::vector<bool> lezart;     // X+: the columns X determines
};

// Answers "does X->Y or X->>Y follow?" over `oszlopok` columns, in time
// polynomial in the input. Built once for a set of dependencies, it answers
// any number of questions.
class Kovetkeztetes {
 public:
  Kovetkeztetes(uint32_t oszlopok, const std::vector<Fugges>& fuggesek);

  void Bazisa(const std::vector<uint32_t>& x, Bazis& b) const;

  // Whether `cel` follows. When it does not, `kulonbozo` receives a block
  // of the basis of its left side: two rows that differ exactly there
  // satisfy every dependency and break the goal.
  bool Kovetkezik(const Fugges& cel, std::vector<uint32_t>& kulonbozo) const;
  // The same, with `b` the basis of its left side: in time linear in the
  // goal's size, then, where it follows.
  bool Kovetkezik(const Fugges& cel, const Bazis& b,
                  std::vector<uint32_t>& kulonbozo) const;

  // Whether X->>W follows from single dependencies by augmentation and
  // union alone: each column of W is on the right of a dependency whose
  // left side lies in X and whose right side lies in X and W. A test that
  // can only say yes, costing what the dependencies on W's columns cost.
  // `jel` is zero for each column, before and after; `munka` counts the
  // steps, and past `keret` the answer is no.
  bool Kozvetlenul(const std::vector<uint32_t>& x,
                   const std::vector<uint32_t>& w, std::vector<char>& jel,
                   uint64_t& munka, uint64_t keret) const;

  // X+ when every dependency is functional, in time linear in their size:
  // an FD fires once its last left-hand column is in. `lepesek` receives,
  // in order, each FD (its input number) that added columns, with them.
  using Lepesek = std::vector<std::pair<uint32_t, std::vector<uint32_t>>>;
  void Fd_lezart(const std::vector<uint32_t>& x, std::vector<bool>& ki,
                 Lepesek& lepesek) const;

  // The MVDs a basis is computed with, FDs split: what one basis costs.
  uint64_t Meret() const { return mvd_.size(); }

 private:
  struct Mvd {
    std::vector<uint32_t> bal, jobb;
  };
  uint32_t oszlopok_;
  std::vector<Mvd> mvd_;
  std::vector<std::vector<uint32_t>> jobbjan_, baljan_;  // per column
  std::vector<bool> fd_adja_;  // some FD V->W has the column in W, not in V
  std::vector<Fugges> fd_;     // the FDs, in input order
  std::vector<uint32_t> fd_sorszam_;  // and their input numbers
};

#endif  // FELBONTAS_TABLEAU_KOVETKEZTETES_H_
