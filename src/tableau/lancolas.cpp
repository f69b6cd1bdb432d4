#include "tableau/lancolas.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "tableau/egyezes.h"

const char kVesztesegmentes[] = "vesztes\xe9gmentes";
const char kNemVesztesegmentes[] = "nem vesztes\xe9gmentes";

namespace {

std::vector<uint32_t> Oszlopai(const Nevlista& oldal,
                               const Nevlista& attributumok) {
  std::vector<uint32_t> oszlopok;
  std::unordered_set<uint32_t> volt;
  for (const Nev& nev : oldal) {
    const uint32_t p = *Index(attributumok, nev);
    if (volt.insert(p).second) oszlopok.push_back(p);
  }
  return oszlopok;
}

// A set of dependency numbers, taken out in increasing order.
class Esedekes {
 public:
  explicit Esedekes(size_t n) : szavak_((n + 63) / 64, 0) {}

  bool Ures() const { return db_ == 0; }

  void Betesz(uint32_t d) {
    uint64_t& szo = szavak_[d / 64];
    const uint64_t bit = uint64_t{1} << (d % 64);
    if ((szo & bit) == 0) ++db_;
    szo |= bit;
  }

  // Takes out the smallest member that is at least `tol`.
  bool Kivesz(uint32_t tol, uint32_t& d) {
    for (size_t i = tol / 64; i < szavak_.size(); ++i) {
      uint64_t szo = szavak_[i];
      if (i == tol / 64) szo &= ~uint64_t{0} << (tol % 64);
      if (szo == 0) continue;
      d = i * 64 + __builtin_ctzll(szo);
      szavak_[i] &= ~(uint64_t{1} << (d % 64));
      --db_;
      return true;
    }
    return false;
  }

 private:
  std::vector<uint64_t> szavak_;
  size_t db_ = 0;
};

// The pass loop. Each dependency looks only at the rows whose left-hand
// symbols changed, or came to be shared, since it last looked. For each
// dependency a map from left-hand symbols to one row stands for every row
// already seen with those symbols; that row and all rows like it have been
// equated on the right-hand side. The chase stops as soon as a row holds no
// b-symbol: a-symbols never change, so the verdict is settled.
class Lancolas {
 public:
  Lancolas(const std::vector<Fugges>& fuggesek, Tabla& tabla,
           Lancolas_Figyelo* figyelo)
      : fuggesek_(fuggesek),
        tabla_(tabla),
        figyelo_(figyelo),
        varakozo_(fuggesek.size()),
        e_kor_(fuggesek.size()),
        kovetkezo_kor_(fuggesek.size()) {
    Bal_oldalak_indexe();
    Elso_sorok();
  }

  bool Fut() {
    while (tabla_.tiszta_sorok == 0 && !e_kor_.Ures()) {
      ++kor_;
      aktualis_ = 0;
      uint32_t d;
      while (e_kor_.Kivesz(aktualis_, d)) {
        aktualis_ = d;
        sorok_.swap(varakozo_[d]);
        for (uint32_t r : sorok_) {
          Alkalmaz(d, r);
          if (tabla_.tiszta_sorok > 0) return true;
        }
        sorok_.clear();
      }
      std::swap(e_kor_, kovetkezo_kor_);
    }
    return tabla_.tiszta_sorok > 0;
  }

 private:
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

  // The first pass looks at the rows that hold every left-hand attribute:
  // b-symbols are not shared yet, so no other row can agree with another.
  void Elso_sorok() {
    const uint32_t C = tabla_.oszlopok;
    std::vector<uint32_t> eleje(C + 1, 0);  // column p's a-rows: from eleje[p]
    for (uint32_t p = 0; p < C; ++p) eleje[p + 1] = eleje[p] + tabla_.a_meret[p];
    Sorlista a_sorok(eleje[C]);
    std::vector<uint32_t> hely(eleje.begin(), eleje.end() - 1);
    for (uint32_t r = 0; r < tabla_.sorok; ++r) {
      for (uint32_t p = 0; p < C; ++p) {
        if (tabla_.Cella(r, p) == kA) a_sorok[hely[p]++] = r;
      }
    }
    std::vector<Sorlista> listak;
    for (uint32_t d = 0; d < fuggesek_.size(); ++d) {
      listak.clear();
      for (uint32_t p : fuggesek_[d].bal) {
        listak.emplace_back(a_sorok.begin() + eleje[p],
                            a_sorok.begin() + eleje[p + 1]);
      }
      Multi_Van_e_egyezo(listak, varakozo_[d]);
      if (!varakozo_[d].empty()) e_kor_.Betesz(d);
    }
  }

  bool Megosztott(uint32_t r, const Fugges& f) const {
    for (uint32_t p : f.bal) {
      if (tabla_.Meret(p, tabla_.Cella(r, p)) < 2) return false;
    }
    return true;
  }

  void Alkalmaz(uint32_t d, uint32_t r) {
    const Fugges& f = fuggesek_[d];
    if (!Megosztott(r, f)) return;
    // The key: the dependency, then its left-hand symbols. Short keys stay
    // inside the string object.
    kulcs_.assign(1, d);
    for (uint32_t p : f.bal) kulcs_.push_back(tabla_.Cella(r, p));
    auto [it, uj] = kepviselo_.try_emplace(kulcs_, r);
    const uint32_t s = it->second;
    if (uj || s == r) return;
    for (uint32_t y : f.jobb) {
      const Kod ks = tabla_.Cella(s, y);
      const Kod kr = tabla_.Cella(r, y);
      if (ks == kr) continue;
      erintett_.clear();
      par_.assign({s, r});
      Beallit(tabla_, y, par_, erintett_);
      if (figyelo_ != nullptr) {
        const Kod most = tabla_.Cella(r, y);
        figyelo_->Lepes(kor_, d, s, r, y, most == ks ? kr : ks, most);
      }
      for (uint32_t q : erintett_) Varakoztat(y, q);
    }
  }

  // Row q changed in column p: the dependencies using p look at it again.
  void Varakoztat(uint32_t p, uint32_t q) {
    for (uint32_t i = hasznalok_eleje_[p]; i < hasznalok_eleje_[p + 1]; ++i) {
      const uint32_t e = hasznalok_[i];
      if (varakozo_[e].empty()) {
        (e > aktualis_ ? e_kor_ : kovetkezo_kor_).Betesz(e);
      }
      varakozo_[e].push_back(q);
    }
  }

  const std::vector<Fugges>& fuggesek_;
  Tabla& tabla_;
  Lancolas_Figyelo* figyelo_;
  uint32_t kor_ = 0;
  uint32_t aktualis_ = 0;
  std::vector<Sorlista> varakozo_;  // rows each dependency has yet to see
  Esedekes e_kor_;                  // dependencies still due in this pass
  Esedekes kovetkezo_kor_;
  Sorlista sorok_;                  // the rows being looked at
  std::vector<uint32_t> hasznalok_eleje_;
  std::vector<uint32_t> hasznalok_;
  std::unordered_map<std::u32string, uint32_t> kepviselo_;
  std::u32string kulcs_;
  Sorlista par_;
  Sorlista erintett_;
};

}  // namespace

std::vector<Fugges> Oszlopokra(const Nevlista& attributumok,
                               const Funkc_Fugg& fuggesek) {
  std::vector<Fugges> ki(fuggesek.Bal.size());
  for (size_t d = 0; d < ki.size(); ++d) {
    ki[d].bal = Oszlopai(fuggesek.Bal[d], attributumok);
    ki[d].jobb = Oszlopai(fuggesek.Jobb[d], attributumok);
  }
  return ki;
}

bool Lancol(const std::vector<Fugges>& fuggesek, Tabla& tabla,
            Lancolas_Figyelo* figyelo) {
  return Lancolas(fuggesek, tabla, figyelo).Fut();
}
