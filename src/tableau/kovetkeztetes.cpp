/*
 * Decides which functional and multivalued dependencies follow from a given set. The constructor
 * rewrites the set as MVDs with per-column indexes, which the const methods then only read. Bazisa
 * refines the columns outside X into blocks by a worklist, and Kovetkezik tests a goal against
 * those blocks, naming a violated one on failure. Kozvetlenul is a cheaper test that works from
 * single MVDs without a basis, while Fd_lezart bypasses the MVDs and computes a closure from the
 * FDs alone.
 */
#include "tableau/kovetkeztetes.h"

#include <algorithm>
#include <utility>

#include "tableau/fd_lezaras.h"

Kovetkeztetes::Kovetkeztetes(uint32_t oszlopok,
                             const std::vector<Fugges>& fuggesek)
    : oszlopok_(oszlopok),
      jobbjan_(oszlopok),
      baljan_(oszlopok),
      fd_adja_(oszlopok) {
  std::vector<char> balon(oszlopok);
  for (uint32_t d = 0; d < fuggesek.size(); ++d) {
    const Fugges& f = fuggesek[d];
    if (!f.tobbertekes) {
      fd_.push_back(f);
      // Positions in fd_ skip the MVDs, so the input number is kept: for FD, MVD, FD the numbers
      // are 0 and 2.
      fd_sorszam_.push_back(d);
    }
    for (uint32_t p : f.bal) balon[p] = 1;
    if (f.tobbertekes) {
      mvd_.push_back({f.bal, f.jobb});
    } else {
      for (uint32_t a : f.jobb) {
        // A column already on the left gives a trivial MVD and must not count as determined by
        // this FD: {0,1}->{1,2} adds only {0,1}->>{2} and sets fd_adja_ for column 2 alone.
        if (balon[a]) continue;
        mvd_.push_back({f.bal, {a}});
        fd_adja_[a] = true;
      }
    }
    // Only the marks just set are cleared, so the cost follows the dependency's size, not the
    // number of columns.
    for (uint32_t p : f.bal) balon[p] = 0;
  }
  for (uint32_t i = 0; i < mvd_.size(); ++i) {
    for (uint32_t p : mvd_[i].jobb) jobbjan_[p].push_back(i);
    for (uint32_t p : mvd_[i].bal) baljan_[p].push_back(i);
  }
}

// Splits blocks by the MVDs until none splits one: V->>W splits block B
// into B & W and B - W when V misses B. A block can only become splittable
// when it is new (by the MVDs whose W meets it) or when V's columns leave it
// (by the MVDs whose V meets the part that left), so only those are tried
// again; a split moves the part inside W, so it costs what W costs.
void Kovetkeztetes::Bazisa(const std::vector<uint32_t>& x, Bazis& b) const {
  b.blokk.assign(oszlopok_, 0);
  b.meret.assign(1, oszlopok_);
  for (uint32_t p : x) {
    // A column repeated in x must lower the block's size only once.
    if (b.blokk[p] == Bazis::kX) continue;
    b.blokk[p] = Bazis::kX;
    --b.meret[0];
  }
  std::vector<std::pair<uint32_t, uint32_t>> teendo;  // (MVD, block)
  if (b.meret[0] > 0) {
    for (uint32_t i = 0; i < mvd_.size(); ++i) teendo.emplace_back(i, 0);
  }
  std::vector<uint32_t> mozdult;
  while (!teendo.empty()) {
    const auto [i, blokk] = teendo.back();
    teendo.pop_back();
    const Mvd& m = mvd_[i];
    bool kerul = false;
    for (uint32_t p : m.bal) kerul = kerul || b.blokk[p] == blokk;
    // Dropping the pair is harmless: it is queued again through baljan_ when a column of V leaves
    // this block.
    if (kerul) continue;
    uint32_t kozos = 0;
    for (uint32_t p : m.jobb) kozos += b.blokk[p] == blokk;
    // Splitting only on a proper, nonempty part keeps both halves nonempty, which also bounds the
    // number of splits.
    if (kozos == 0 || kozos == b.meret[blokk]) continue;
    // The part inside W gets the new number and the rest keeps the old one. With four columns, X =
    // {0} and {0}->>{1,2}, block 0 of size 3 becomes {3}, and {1,2} becomes block 1.
    const uint32_t uj = b.meret.size();
    b.meret.push_back(kozos);
    b.meret[blokk] -= kozos;
    mozdult.clear();
    for (uint32_t p : m.jobb) {
      if (b.blokk[p] == blokk) b.blokk[p] = uj, mozdult.push_back(p);
    }
    for (uint32_t p : mozdult) {
      for (uint32_t j : jobbjan_[p]) teendo.emplace_back(j, uj);
      for (uint32_t j : baljan_[p]) teendo.emplace_back(j, blokk);
    }
  }
  b.lezart.assign(oszlopok_, false);
  for (uint32_t p = 0; p < oszlopok_; ++p) {
    // A block of one column is not enough, since an MVD alone can isolate a column without
    // determining it.
    b.lezart[p] =
        b.blokk[p] == Bazis::kX || (fd_adja_[p] && b.meret[b.blokk[p]] == 1);
  }
}

// For several goals with one left side, compute the basis once and call the other overload.
bool Kovetkeztetes::Kovetkezik(const Fugges& cel,
                               std::vector<uint32_t>& kulonbozo) const {
  Bazis b;
  Bazisa(cel.bal, b);
  return Kovetkezik(cel, b, kulonbozo);
}

bool Kovetkeztetes::Kovetkezik(const Fugges& cel, const Bazis& b,
                               std::vector<uint32_t>& kulonbozo) const {
  uint32_t hibas = Bazis::kX;
  if (!cel.tobbertekes) {
    for (uint32_t p : cel.jobb) {
      // A column outside X+ is outside X too, so its block is a real one and hibas cannot stay kX.
      if (!b.lezart[p]) hibas = b.blokk[p];
    }
  } else {
    // Y - X must take each block it meets whole: the blocks of its columns,
    // sorted, each counted against its size.
    std::vector<uint32_t> oszlop(cel.jobb), blokk;
    std::sort(oszlop.begin(), oszlop.end());
    // Repeats would inflate the count below and let a partly covered block pass as whole.
    oszlop.erase(std::unique(oszlop.begin(), oszlop.end()), oszlop.end());
    for (uint32_t p : oszlop) {
      if (b.blokk[p] != Bazis::kX) blokk.push_back(b.blokk[p]);
    }
    std::sort(blokk.begin(), blokk.end());
    for (size_t i = 0; i < blokk.size();) {
      size_t j = i;
      while (j < blokk.size() && blokk[j] == blokk[i]) ++j;
      // Two columns of a block of size 3 leave it cut, so the MVD does not follow.
      if (j - i < b.meret[blokk[i]]) hibas = blokk[i];
      i = j;
    }
  }
  if (hibas == Bazis::kX) return true;
  for (uint32_t p = 0; p < oszlopok_; ++p) {
    // Columns are appended in ascending order; what the caller already had in kulonbozo stays.
    if (b.blokk[p] == hibas) kulonbozo.push_back(p);
  }
  return false;
}

bool Kovetkeztetes::Kozvetlenul(const std::vector<uint32_t>& x,
                                const std::vector<uint32_t>& w,
                                std::vector<char>& jel, uint64_t& munka,
                                uint64_t keret) const {
  constexpr char kBal = 1, kJobb = 2, kFedett = 3;
  for (uint32_t p : w) jel[p] = kJobb;
  // Marked after w, so a column in both counts as left and needs no cover.
  for (uint32_t p : x) jel[p] = kBal;
  bool jo = true;
  for (uint32_t a : w) {
    if (jel[a] != kJobb) continue;
    bool fedett = false;
    for (uint32_t i : jobbjan_[a]) {
      const Mvd& m = mvd_[i];
      munka += m.bal.size() + m.jobb.size() + 1;
      // Leaves the column uncovered, which turns running out of budget into a no.
      if (munka > keret) break;
      bool ide = true;
      for (uint32_t p : m.bal) ide = ide && jel[p] == kBal;
      // Zero means outside X and W: for X = {0}, W = {1,2}, the MVD {0}->>{1,3} is rejected
      // because of column 3.
      for (uint32_t p : m.jobb) ide = ide && jel[p] != 0;
      if (!ide) continue;
      for (uint32_t p : m.jobb) {
        // One MVD may cover several columns of W; the outer loop then skips them.
        if (jel[p] == kJobb) jel[p] = kFedett;
      }
      fedett = true;
      break;
    }
    if (!fedett) {
      jo = false;
      break;
    }
  }
  // Reached after an early break too, so jel is zero again for the next call.
  for (uint32_t p : w) jel[p] = 0;
  for (uint32_t p : x) jel[p] = 0;
  return jo;
}

void Kovetkeztetes::Fd_lezart(const std::vector<uint32_t>& x,
                              std::vector<bool>& ki, Lepesek& lepesek) const {
  Fd_lezaro_lista lezaro(oszlopok_, fd_);
  lezaro.Lezar(x, [&](uint32_t i, size_t eleje) {
    const std::vector<uint32_t>& l = lezaro.Lezart();
    // The callback's i is a position in fd_, and the columns this FD added are the list's tail
    // from eleje. They are copied because the list keeps growing.
    lepesek.emplace_back(fd_sorszam_[i],
                         std::vector<uint32_t>(l.begin() + eleje, l.end()));
  });
  ki.assign(oszlopok_, false);
  for (uint32_t p : lezaro.Lezart()) ki[p] = true;
}
