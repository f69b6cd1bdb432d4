#include "tableau/tobbertekes.h"

#include <algorithm>
#include <utility>

#include "tableau/illesztes.h"

namespace {

// The two-step search's bound: MVDs^2 * rows^2 * columns.
constexpr uint64_t kKetLepesKeret = uint64_t{1} << 24;

using Oszlopok = std::vector<uint32_t>;

// The chase in two phases. First one row is grown towards all a-symbols:
// an MVD step is taken when its new row holds every a-symbol of the best row
// so far and more, and the FDs run to their fixpoint in between. This finds
// the all-a row of a lossless decomposition in a number of steps bounded by
// the columns, where pairing all rows would build a huge tableau first.
// Then, unless it found one, the chase runs to its fixpoint: the FDs, then
// each MVD closing every group of rows that agree on its left side into the
// product of the group's right-hand parts and its remaining parts.
//
// FD steps merge symbols in a union-find per column, so a step costs no scan
// of the column; a column's cells are rewritten to their symbols' roots
// before they are grouped (or at once when a symbol became the a-symbol,
// which may complete a row).
class Lanc {
 public:
  Lanc(const std::vector<Fugges>& fuggesek, Bovulo_tabla& t,
       Lancolas_Figyelo* figyelo, uint64_t korlat, const Oszlopok* egyezes)
      : f_(fuggesek),
        t_(t),
        figyelo_(figyelo),
        korlat_(korlat),
        egyezes_(egyezes) {
    const uint32_t C = t_.oszlopok;
    kodok_ = t_.sorok + 1;
    szulo_.resize(size_t{C} * kodok_);
    for (uint32_t p = 0; p < C; ++p) {
      for (Kod k = 0; k < kodok_; ++k) szulo_[size_t{p} * kodok_ + k] = k;
    }
    piszkos_.assign(C, false);
    fd_olvassa_.resize(C);
    // For each MVD: its left side with its right side, and the rest. One
    // with nothing on either side never adds a row.
    std::vector<char> benne(C);
    for (uint32_t d = 0; d < f_.size(); ++d) {
      if (f_[d].Illesztesi()) {
        jd_.push_back(d);
        continue;
      }
      if (!f_[d].tobbertekes) {
        for (uint32_t p : f_[d].bal) fd_olvassa_[p].push_back(fd_.size());
        fd_.push_back(d);
        continue;
      }
      std::fill(benne.begin(), benne.end(), 0);
      Oszlopok bj = f_[d].bal;
      for (uint32_t p : bj) benne[p] = 1;
      for (uint32_t p : f_[d].jobb) {
        if (!benne[p]) bj.push_back(p), benne[p] = 1;
      }
      Oszlopok jobb(bj.begin() + f_[d].bal.size(), bj.end());
      Oszlopok tobbi;
      for (uint32_t p = 0; p < C; ++p) {
        if (!benne[p]) tobbi.push_back(p);
      }
      if (jobb.empty() || tobbi.empty()) continue;
      mvd_.push_back(d);
      bal_jobb_.push_back(std::move(bj));
      jobb_.push_back(std::move(jobb));
      tobbi_.push_back(std::move(tobbi));
    }
    lezarva_.assign(mvd_.size() + jd_.size(), {0, 0});
    fd_piszkos_.assign(fd_.size(), true);
    for (uint32_t i = fd_.size(); i-- > 0;) fd_teendo_.push_back(i);
  }

  Lancolas_vege Fut() {
    if (egyezes_ != nullptr ? Egyeznek() : Van_tiszta()) {
      return Lancolas_vege::kCel;
    }
    if (t_.sorok == 0) return Lancolas_vege::kFixpont;
    Ujraszamol();
    // Growing one row serves only the search for an all-a row.
    const bool vege = egyezes_ == nullptr && Moho();
    const Lancolas_vege v = vege ? vege_ : Teljes();
    for (uint32_t p = 0; p < t_.oszlopok; ++p) Tisztit(p);
    return v;
  }

 private:
  bool Van_tiszta() const {
    for (uint32_t r = 0; r < t_.sorok; ++r) {
      if (t_.Csak_a(r)) return true;
    }
    return false;
  }

  // Whether the first two rows agree on the goal's columns.
  bool Egyeznek() {
    for (uint32_t p : *egyezes_) {
      if (Gyoker(p, t_.Cella(0, p)) != Gyoker(p, t_.Cella(1, p))) return false;
    }
    return true;
  }

  Kod Gyoker(uint32_t p, Kod k) {
    Kod* s = &szulo_[size_t{p} * kodok_];
    while (s[k] != k) k = s[k] = s[s[k]];
    return k;
  }

  // Rewrites column p to its roots. True when that completed a row of
  // a-symbols, where that is the goal.
  bool Tisztit(uint32_t p) {
    if (!piszkos_[p]) return false;
    piszkos_[p] = false;
    bool tiszta = egyezes_ != nullptr;  // then no row is looked at
    for (uint32_t r = 0; r < t_.sorok; ++r) {
      Kod& k = t_.Cella(r, p);
      const Kod uj = Gyoker(p, k);
      if (uj == k) continue;
      k = uj;
      if (uj == kA && !tiszta) tiszta = Csak_a_most(r);
    }
    return tiszta && egyezes_ == nullptr;
  }

  bool Csak_a_most(uint32_t r) {
    for (uint32_t p = 0; p < t_.oszlopok; ++p) {
      if (Gyoker(p, t_.Cella(r, p)) != kA) return false;
    }
    return true;
  }

  // After symbols changed: every cell at its root, the set of rows and the
  // a-counts anew.
  void Ujraszamol() {
    for (uint32_t p = 0; p < t_.oszlopok; ++p) Tisztit(p);
    sorhalmaz_.Uj(nullptr);
    for (uint32_t r = 0; r < t_.sorok; ++r) sorhalmaz_.Bevesz(t_, r);
    a_db_.assign(t_.sorok, 0);
    for (uint32_t r = 0; r < t_.sorok; ++r) a_db_[r] = A_db(r, nullptr);
  }

  uint32_t A_db(uint32_t r, const Oszlopok* oszlopok) const {
    uint32_t n = 0;
    if (oszlopok == nullptr) {
      for (uint32_t p = 0; p < t_.oszlopok; ++p) n += t_.Cella(r, p) == kA;
    } else {
      for (uint32_t p : *oszlopok) n += t_.Cella(r, p) == kA;
    }
    return n;
  }

  // The FDs until none changes a symbol; `valtozott` tells whether one did.
  // An FD is run again only when a column it reads changed, or rows came.
  // True when a row became all a, or the work ran out (`vege_`).
  bool Fd_fazis(bool& valtozott) {
    valtozott = false;
    if (uj_sorok_ < t_.sorok) {
      uj_sorok_ = t_.sorok;
      for (uint32_t i = 0; i < fd_.size(); ++i) Piszkos(i);
    }
    while (!fd_teendo_.empty()) {
      const uint32_t i = fd_teendo_.back();
      fd_teendo_.pop_back();
      fd_piszkos_[i] = false;
      const uint32_t d = fd_[i];
      const Fugges& f = f_[d];
      for (uint32_t p : f.bal) {
        if (Tisztit(p)) return true;
      }
      if (!Dolgozik(t_.sorok)) return true;
      csoport_.Uj(&f.bal);
      for (uint32_t r = 0; r < t_.sorok; ++r) {
        const uint32_t s = csoport_.Bevesz(t_, r);
        if (s == r) continue;
        for (uint32_t y : f.jobb) {
          const Kod ks = Gyoker(y, t_.Cella(s, y));
          const Kod kr = Gyoker(y, t_.Cella(r, y));
          if (ks == kr) continue;
          const Kod uj = std::min(ks, kr);
          const Kod regi = std::max(ks, kr);
          szulo_[size_t{y} * kodok_ + regi] = uj;
          piszkos_[y] = ismetlodhet_ = true;
          valtozott = true;
          for (uint32_t j : fd_olvassa_[y]) Piszkos(j);
          if (figyelo_ != nullptr) figyelo_->Lepes(d, s, r, y, regi, uj);
          if (egyezes_ != nullptr ? Egyeznek() : uj == kA && Tisztit(y)) {
            return true;
          }
        }
      }
    }
    if (valtozott) Ujraszamol();
    return false;
  }

  void Piszkos(uint32_t i) {
    if (fd_piszkos_[i]) return;
    fd_piszkos_[i] = true;
    fd_teendo_.push_back(i);
  }

  // Counts `egyseg` units of work; false, ending the chase, past the bound.
  bool Dolgozik(uint64_t egyseg) {
    munka_ += egyseg;
    if (munka_ <= kLancMunka) return true;
    vege_ = Lancolas_vege::kTul_sok_munka;
    return false;
  }

  // Appends the row of `elso` on MVD i's left and right side and `masik`
  // elsewhere, unless the tableau holds it: true when it was added. `sor` is
  // the row that holds it.
  bool Hozzaad(size_t i, uint32_t elso, uint32_t masik, uint32_t& sor) {
    const uint32_t d = mvd_[i];
    const uint32_t uj = t_.sorok;
    t_.cellak.resize(t_.cellak.size() + t_.oszlopok);
    for (uint32_t p : bal_jobb_[i]) t_.Cella(uj, p) = t_.Cella(elso, p);
    for (uint32_t p : tobbi_[i]) t_.Cella(uj, p) = t_.Cella(masik, p);
    ++t_.sorok;
    sor = sorhalmaz_.Bevesz(t_, uj);
    if (sor != uj) {
      --t_.sorok;
      t_.cellak.resize(t_.cellak.size() - t_.oszlopok);
      return false;
    }
    a_db_.push_back(A_db(uj, nullptr));
    if (figyelo_ != nullptr) figyelo_->Sort_ad(d, elso, masik, uj);
    return true;
  }

  bool Egyezik(uint32_t a, uint32_t b, const Oszlopok& oszlopok) const {
    for (uint32_t p : oszlopok) {
      if (t_.Cella(a, p) != t_.Cella(b, p)) return false;
    }
    return true;
  }

  // Whether taking `uj`'s symbols in `oszlopok` keeps every a-symbol the
  // best row has there, and gains one.
  bool Javit(uint32_t legjobb, uint32_t uj, const Oszlopok& oszlopok) const {
    bool nyer = false;
    for (uint32_t p : oszlopok) {
      const bool a_van = t_.Cella(legjobb, p) == kA;
      const bool a_lesz = t_.Cella(uj, p) == kA;
      if (a_van && !a_lesz) return false;
      nyer = nyer || (a_lesz && !a_van);
    }
    return nyer;
  }

  // Whether `uj` more rows keep the tableau within its bounds.
  bool Elfer(uint64_t uj) const {
    return (uint64_t{t_.sorok} + uj) * t_.oszlopok <= korlat_ &&
           t_.sorok + uj <= kLancSor;
  }

  // The first phase; true when it found a row of a-symbols only. It ends
  // where a row would pass the tableau's bounds, which the full pass then
  // says.
  bool Moho() {
    for (bool javult = true; javult;) {
      javult = false;
      bool valtozott;
      if (Fd_fazis(valtozott)) return true;
      uint32_t legjobb = 0;
      for (uint32_t r = 1; r < t_.sorok; ++r) {
        if (a_db_[r] > a_db_[legjobb]) legjobb = r;
      }
      for (size_t i = 0; i < mvd_.size(); ++i) {
        const Oszlopok& bal = f_[mvd_[i]].bal;
        const uint32_t sorok = t_.sorok;
        for (uint32_t s = 0; s < sorok; ++s) {
          if (s == legjobb || !Egyezik(s, legjobb, bal)) continue;
          if (!Elfer(1)) return false;
          // The new row, or the row that already holds it.
          uint32_t uj = Vetuletek::kNincs;
          if (Javit(legjobb, s, jobb_[i])) {
            Hozzaad(i, s, legjobb, uj);
          } else if (a_db_[s] - A_db(s, &bal_jobb_[i]) >
                         a_db_[legjobb] - A_db(legjobb, &bal_jobb_[i]) &&
                     Javit(legjobb, s, tobbi_[i])) {
            Hozzaad(i, legjobb, s, uj);
          }
          if (uj == Vetuletek::kNincs) continue;
          legjobb = uj;
          javult = true;
          if (a_db_[uj] == t_.oszlopok) return true;
        }
      }
      uint32_t uj;
      if (!javult && Ket_lepes(legjobb, uj)) {
        javult = true;
        if (a_db_[uj] == t_.oszlopok) return true;
      }
    }
    return false;
  }

  // Row `elso` on MVD i's left and right side, `masik` elsewhere, into `sor`.
  void Osszerak(size_t i, const Kod* elso, const Kod* masik, Kod* sor) const {
    for (uint32_t p : bal_jobb_[i]) sor[p] = elso[p];
    for (uint32_t p : tobbi_[i]) sor[p] = masik[p];
  }

  // Two steps where one does not do: a row that gives up some of the best
  // row's a-symbols for one that it lacks, then a step from that row that
  // keeps every a-symbol of the best row and gains. Looked for on small
  // tableaux only; `uj` is the second row.
  bool Ket_lepes(uint32_t legjobb, uint32_t& uj) {
    const uint64_t M = mvd_.size(), R = t_.sorok, C = t_.oszlopok;
    if (M * M * R * R * C > kKetLepesKeret) return false;
    auto sor = [this](uint32_t r) {
      return &t_.cellak[size_t{r} * t_.oszlopok];
    };
    std::vector<Kod> c1(C), c2(C);
    const Kod* b = sor(legjobb);
    for (size_t i = 0; i < M; ++i) {
      for (uint32_t s = 0; s < R; ++s) {
        if (s == legjobb || !Egyezik(s, legjobb, f_[mvd_[i]].bal)) continue;
        for (const bool elol : {false, true}) {
          const uint32_t e = elol ? legjobb : s, m = elol ? s : legjobb;
          Osszerak(i, sor(e), sor(m), c1.data());
          bool nyer = false;
          for (uint32_t p = 0; p < C && !nyer; ++p)
            nyer = c1[p] == kA && b[p] != kA;
          if (!nyer) continue;
          for (size_t j = 0; j < M; ++j) {
            for (uint32_t s2 = 0; s2 < R; ++s2) {
              bool egyezik = true;
              for (uint32_t p : f_[mvd_[j]].bal) {
                egyezik = egyezik && c1[p] == t_.Cella(s2, p);
              }
              if (!egyezik) continue;
              for (const bool elol2 : {false, true}) {
                Osszerak(j, elol2 ? c1.data() : sor(s2),
                         elol2 ? sor(s2) : c1.data(), c2.data());
                bool jobb = true, tobb = false;
                for (uint32_t p = 0; p < C && jobb; ++p) {
                  jobb = b[p] != kA || c2[p] == kA;
                  tobb = tobb || (c2[p] == kA && b[p] != kA);
                }
                if (!jobb || !tobb) continue;
                if (!Elfer(2)) return false;
                uint32_t r1;
                Hozzaad(i, e, m, r1);
                Hozzaad(j, elol2 ? r1 : s2, elol2 ? s2 : r1, uj);
                return true;
              }
            }
          }
        }
      }
    }
    return false;
  }

  Lancolas_vege Teljes() {
    for (;;) {
      bool valtozott;
      if (Fd_fazis(valtozott)) return vege_;
      if (valtozott) ++korszak_;
      for (size_t i = 0; i < mvd_.size(); ++i) {
        // Closed, and nothing changed since: it adds nothing.
        if (lezarva_[i] == std::make_pair(t_.sorok, korszak_)) continue;
        uint32_t uj = 0;
        const Lancolas_vege v = Lezar(i, uj);
        lezarva_[i] = {t_.sorok, korszak_};
        if (v != Lancolas_vege::kFixpont) return v;
        valtozott = valtozott || uj > 0;
      }
      for (size_t k = 0; k < jd_.size(); ++k) {
        const size_t i = mvd_.size() + k;
        if (lezarva_[i] == std::make_pair(t_.sorok, korszak_)) continue;
        uint32_t uj = 0;
        const Lancolas_vege v = Jd_lezar(k, uj);
        lezarva_[i] = {t_.sorok, korszak_};
        if (v != Lancolas_vege::kFixpont) return v;
        valtozott = valtozott || uj > 0;
      }
      if (!valtozott) return Lancolas_vege::kFixpont;
    }
  }

  // Closes every group of rows agreeing on MVD i's left side: the group
  // then holds each of its right-hand parts with each of its other parts.
  // Counts the rows added in `uj`.
  Lancolas_vege Lezar(size_t i, uint32_t& uj) {
    const Oszlopok& bal = f_[mvd_[i]].bal;
    const uint32_t R = t_.sorok;
    if (!Dolgozik(R)) return vege_;
    // The groups in order of their first row, rows in order.
    csoport_.Uj(&bal);
    std::vector<uint32_t> elso(R), eleje, tagok(R);
    std::vector<uint32_t> sorszam(R, Vetuletek::kNincs);
    for (uint32_t r = 0; r < R; ++r) {
      elso[r] = csoport_.Bevesz(t_, r);
      if (elso[r] == r) {
        sorszam[r] = eleje.size();
        eleje.push_back(0);
      }
      ++eleje[sorszam[elso[r]]];
    }
    uint32_t osszeg = 0;
    for (uint32_t& e : eleje) osszeg += e, e = osszeg - e;
    eleje.push_back(R);
    std::vector<uint32_t> hely(eleje.begin(), eleje.end() - 1);
    for (uint32_t r = 0; r < R; ++r) tagok[hely[sorszam[elso[r]]]++] = r;

    std::vector<uint32_t> jobbak, tobbiek;
    for (size_t g = 0; g + 1 < eleje.size(); ++g) {
      if (eleje[g + 1] - eleje[g] < 2) continue;
      jobbak.clear();
      tobbiek.clear();
      uint64_t kulonbozo = 0;
      jobb_resz_.Uj(&jobb_[i]);
      tobbi_resz_.Uj(&tobbi_[i]);
      for (uint32_t k = eleje[g]; k < eleje[g + 1]; ++k) {
        const uint32_t r = tagok[k];
        if (jobb_resz_.Bevesz(t_, r) == r) jobbak.push_back(r);
        if (tobbi_resz_.Bevesz(t_, r) == r) tobbiek.push_back(r);
        kulonbozo += !ismetlodhet_ || sorhalmaz_.Keres(t_, r) == r;
      }
      const uint64_t hianyzik =
          uint64_t{jobbak.size()} * tobbiek.size() - kulonbozo;
      if (hianyzik == 0) continue;
      if ((t_.sorok + hianyzik) * t_.oszlopok > korlat_) {
        return Lancolas_vege::kTul_nagy;
      }
      if (t_.sorok + hianyzik > kLancSor) return Lancolas_vege::kTul_sok_sor;
      if (!Dolgozik(hianyzik * t_.oszlopok)) return vege_;
      t_.cellak.reserve(t_.cellak.size() + hianyzik * t_.oszlopok);
      for (uint32_t j : jobbak) {
        for (uint32_t m : tobbiek) {
          uint32_t sor;
          if (!Hozzaad(i, j, m, sor)) continue;
          ++uj;
          if (egyezes_ == nullptr && a_db_[sor] == t_.oszlopok) {
            return Lancolas_vege::kCel;
          }
        }
      }
    }
    return Lancolas_vege::kFixpont;
  }

  // Adds the rows of the join of the tableau's projections onto JD k's
  // components that it lacks. Counts them in `uj`.
  Lancolas_vege Jd_lezar(size_t k, uint32_t& uj) {
    const uint32_t d = jd_[k];
    const uint64_t C = t_.oszlopok;
    const uint64_t hely = std::min<uint64_t>(
        korlat_ / std::max<uint64_t>(C, 1) - t_.sorok, kLancSor - t_.sorok);
    uint64_t munka = 0;
    const bool belefer =
        Illeszt(t_, f_[d].osszetevok, hely + t_.sorok, illesztett_, munka);
    if (!Dolgozik(munka)) return vege_;
    if (!belefer) {
      return (t_.sorok + hely + 1) * C > korlat_ ? Lancolas_vege::kTul_nagy
                                                 : Lancolas_vege::kTul_sok_sor;
    }
    for (const Illesztett_sor& s : illesztett_) {
      const uint32_t r = t_.sorok;
      t_.cellak.insert(t_.cellak.end(), s.cellak.begin(), s.cellak.end());
      ++t_.sorok;
      if (sorhalmaz_.Bevesz(t_, r) != r) {
        --t_.sorok;
        t_.cellak.resize(t_.cellak.size() - C);
        continue;
      }
      if (t_.sorok * C > korlat_) return Lancolas_vege::kTul_nagy;
      if (t_.sorok > kLancSor) return Lancolas_vege::kTul_sok_sor;
      a_db_.push_back(A_db(r, nullptr));
      ++uj;
      if (figyelo_ != nullptr) figyelo_->Sorokat_illeszt(d, s.forras, r);
      if (egyezes_ == nullptr && a_db_[r] == t_.oszlopok) {
        return Lancolas_vege::kCel;
      }
    }
    return Lancolas_vege::kFixpont;
  }

  const std::vector<Fugges>& f_;
  Bovulo_tabla& t_;
  Lancolas_Figyelo* figyelo_;
  uint64_t korlat_;
  const Oszlopok* egyezes_;         // the goal columns of two rows, or none
  std::vector<uint32_t> fd_, mvd_;  // dependencies of each kind, MVDs that
                                    // may add a row
  std::vector<uint32_t> jd_;        // join dependencies
  std::vector<Illesztett_sor> illesztett_;
  std::vector<std::vector<uint32_t>> fd_olvassa_;  // FDs reading a column
  std::vector<bool> fd_piszkos_;                   // FDs to run again
  std::vector<uint32_t> fd_teendo_;
  uint32_t uj_sorok_ = 0;  // rows the FDs have seen
  uint64_t munka_ = 0;
  Lancolas_vege vege_ = Lancolas_vege::kCel;       // why the chase ended early
  std::vector<Oszlopok> bal_jobb_, jobb_, tobbi_;  // of each MVD
  uint32_t kodok_ = 0;                             // symbols a column can hold
  std::vector<Kod> szulo_;     // column p's union-find at p * kodok_
  std::vector<bool> piszkos_;  // columns not at their roots
  bool ismetlodhet_ = false;
  // Each MVD's last closing: the rows then, and the FD phase it followed.
  std::vector<std::pair<uint32_t, uint32_t>> lezarva_;
  uint32_t korszak_ = 1;        // whether two rows may be alike: after FDs
  std::vector<uint32_t> a_db_;  // a-symbols in each row
  Vetuletek sorhalmaz_;         // every row, by all its symbols
  Vetuletek csoport_, jobb_resz_, tobbi_resz_;
};

}  // namespace

Lancolas_vege Tobbertekes_lancol(const std::vector<Fugges>& fuggesek,
                                 Bovulo_tabla& tabla, Lancolas_Figyelo* figyelo,
                                 uint64_t korlat,
                                 const std::vector<uint32_t>* egyezes) {
  return Lanc(fuggesek, tabla, figyelo, korlat, egyezes).Fut();
}
