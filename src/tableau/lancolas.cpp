#include "tableau/lancolas.h"

#include <utility>

#include "tableau/egyezes.h"
#include "tableau/kepviselok.h"

const char kVesztesegmentes[] = "vesztes\xe9gmentes";
const char kNemVesztesegmentes[] = "nem vesztes\xe9gmentes";

namespace {

// The chase as a worklist. A row is looked at under a dependency when it
// starts out holding every left-hand attribute, and again whenever one of
// its left-hand symbols changes or comes to be shared: only then can it
// newly agree with another row. The final tableau does not depend on the
// order of the steps. The chase stops as soon as a row holds no b-symbol,
// since a-symbols never change.
class Lancolas {
 public:
  Lancolas(const std::vector<Fugges>& fuggesek, Tabla& tabla,
           Lancolas_Figyelo* figyelo)
      : tabla_(tabla), figyelo_(figyelo), kepviselok_(fuggesek_, tabla) {
    Osszevon(fuggesek, fuggesek_, forras_);
    Bal_oldalak_indexe();
    A_sorok_indexe();
  }

  bool Fut() {
    Sorlista elso;
    for (uint32_t d = 0; d < fuggesek_.size() && !Kesz(); ++d) {
      elso.clear();
      Elso_sorok(d, elso);
      for (uint32_t r : elso) {
        Alkalmaz(d, r);
        Teendok();
        if (Kesz()) break;
      }
    }
    return Kesz();
  }

 private:
  bool Kesz() const { return tabla_.tiszta_sorok > 0; }

  // For each column, the dependencies that hold it on their left side.
  void Bal_oldalak_indexe() {
    hasznalok_eleje_.assign(tabla_.oszlopok + 1, 0);
    for (const Fugges& f : fuggesek_) {
      for (uint32_t p : f.bal) ++hasznalok_eleje_[p + 1];
    }
    for (uint32_t p = 0; p < tabla_.oszlopok; ++p) {
      hasznalok_eleje_[p + 1] += hasznalok_eleje_[p];
    }
    hasznalok_.resize(hasznalok_eleje_.back());
    std::vector<uint32_t> hely(hasznalok_eleje_.begin(),
                               hasznalok_eleje_.end() - 1);
    for (uint32_t d = 0; d < fuggesek_.size(); ++d) {
      for (uint32_t p : fuggesek_[d].bal) hasznalok_[hely[p]++] = d;
    }
  }

  // For each column, the rows that start out holding its attribute.
  void A_sorok_indexe() {
    const uint32_t C = tabla_.oszlopok;
    a_eleje_.assign(C + 1, 0);
    for (uint32_t p = 0; p < C; ++p) {
      a_eleje_[p + 1] = a_eleje_[p] + tabla_.a_meret[p];
    }
    a_sorok_.resize(a_eleje_[C]);
    std::vector<uint32_t> hely(a_eleje_.begin(), a_eleje_.end() - 1);
    for (uint32_t r = 0; r < tabla_.sorok; ++r) {
      for (uint32_t p = 0; p < C; ++p) {
        if (tabla_.Cella(r, p) == kA) a_sorok_[hely[p]++] = r;
      }
    }
  }

  // The rows that start out holding every left-hand attribute of d, taken
  // from the left-hand column with the fewest such rows. At the start
  // b-symbols are not shared, so no other row can agree with another; rows
  // that come to agree later are looked at when their symbols change. (A row
  // that has gained an a-symbol since the start is taken too; looking at it
  // again does no harm.)
  void Elso_sorok(uint32_t d, Sorlista& sorok) const {
    const std::vector<uint32_t>& bal = fuggesek_[d].bal;
    if (bal.empty()) return;
    uint32_t p = bal[0];
    for (uint32_t q : bal) {
      if (a_eleje_[q + 1] - a_eleje_[q] < a_eleje_[p + 1] - a_eleje_[p]) p = q;
    }
    for (uint32_t i = a_eleje_[p]; i < a_eleje_[p + 1]; ++i) {
      const uint32_t r = a_sorok_[i];
      bool mind = true;
      for (uint32_t q : bal) mind = mind && tabla_.Cella(r, q) == kA;
      if (mind) sorok.push_back(r);
    }
  }

  // A row whose symbol nobody shares in some left-hand column agrees with
  // no other row.
  bool Megosztott(uint32_t r, const Fugges& f) const {
    for (uint32_t p : f.bal) {
      if (tabla_.Meret(p, tabla_.Cella(r, p)) < 2) return false;
    }
    return true;
  }

  void Alkalmaz(uint32_t d, uint32_t r) {
    const Fugges& f = fuggesek_[d];
    if (!Megosztott(r, f)) return;
    const uint32_t s = kepviselok_.Keres(d, r);
    if (s == r) return;
    for (size_t j = 0; j < f.jobb.size(); ++j) {
      const uint32_t y = f.jobb[j];
      const Kod ks = tabla_.Cella(s, y);
      const Kod kr = tabla_.Cella(r, y);
      if (ks == kr) continue;
      par_.assign({s, r});
      Beallit(tabla_, y, par_, valtozott_);
      for (uint32_t q : valtozott_) teendo_.emplace_back(q, y);
      valtozott_.clear();
      if (figyelo_ != nullptr) {
        const Kod uj = tabla_.Cella(r, y);
        figyelo_->Lepes(forras_[d][j], s, r, y, uj == ks ? kr : ks, uj);
      }
    }
  }

  // Looks again at the rows whose symbols changed, under every dependency
  // that reads the changed column.
  void Teendok() {
    while (!teendo_.empty() && !Kesz()) {
      const auto [q, p] = teendo_.back();
      teendo_.pop_back();
      for (uint32_t i = hasznalok_eleje_[p]; i < hasznalok_eleje_[p + 1]; ++i) {
        Alkalmaz(hasznalok_[i], q);
      }
    }
  }

  std::vector<Fugges> fuggesek_;               // one for each left-hand side
  std::vector<std::vector<uint32_t>> forras_;  // see Osszevon
  Tabla& tabla_;
  Lancolas_Figyelo* figyelo_;
  Kepviselok kepviselok_;
  std::vector<uint32_t> hasznalok_eleje_;  // column p's readers from here
  std::vector<uint32_t> hasznalok_;
  std::vector<uint32_t> a_eleje_;  // column p's first a-rows from here
  Sorlista a_sorok_;
  std::vector<std::pair<uint32_t, uint32_t>> teendo_;  // (row, column)
  Sorlista par_;
  Sorlista valtozott_;
};

}  // namespace

bool Lancol(const std::vector<Fugges>& fuggesek, Tabla& tabla,
            Lancolas_Figyelo* figyelo) {
  return Lancolas(fuggesek, tabla, figyelo).Fut();
}
