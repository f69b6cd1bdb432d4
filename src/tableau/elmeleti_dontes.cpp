#include "tableau/elmeleti_dontes.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "tableau/illesztesi_fa.h"

namespace {

// The GYO reduction gives up beyond this many steps, and the per-component
// test beyond this many basis steps: the chase decides then.
constexpr uint64_t kFaKeret = uint64_t{1} << 27;
constexpr uint64_t kKomponensKeret = uint64_t{1} << 27;

// X->>Y and X->>(U - X - Y) follow together: written with the smaller of
// the two right sides, without X, both sides in column order. False for an
// MVD that always holds. In time linear in the MVD's size: the other side
// is listed only where it is the smaller. `benne` has a zero for each
// column, before and after.
bool Rendez(uint32_t oszlopok, Fugges& f, std::vector<char>& benne) {
  for (uint32_t p : f.bal) benne[p] = 1;
  std::vector<uint32_t> jobb;
  jobb.reserve(f.jobb.size());
  for (uint32_t p : f.jobb) {
    if (!benne[p]) jobb.push_back(p), benne[p] = 2;
  }
  uint32_t bal = 0;
  for (uint32_t p : f.bal) bal += benne[p] == 1 ? (benne[p] = 3, 1) : 0;
  const uint64_t tobbi = uint64_t{oszlopok} - bal - jobb.size();
  const bool jo = !jobb.empty() && tobbi > 0;
  if (jo && tobbi < jobb.size()) {
    jobb.clear();
    for (uint32_t p = 0; p < oszlopok; ++p) {
      if (!benne[p]) jobb.push_back(p);
    }
  }
  for (uint32_t p : f.bal) benne[p] = 0;
  for (uint32_t p : f.jobb) benne[p] = 0;
  if (!jo) return false;
  f.jobb = std::move(jobb);
  std::sort(f.bal.begin(), f.bal.end());
  std::sort(f.jobb.begin(), f.jobb.end());
  return true;
}

// Each MVD once: the set of those seen, written as Rendez writes them.
struct Latott {
  explicit Latott(uint32_t oszlopok) : oszlopok(oszlopok), benne(oszlopok) {}
  uint32_t oszlopok;
  std::vector<char> benne;
  std::set<std::pair<std::vector<uint32_t>, std::vector<uint32_t>>> volt;
};

// Whether `f`, written as Rendez writes it, is one that can fail and that
// was not seen before.
bool Uj(Fugges& f, Latott& l) {
  return Rendez(l.oszlopok, f, l.benne) &&
         l.volt.insert({f.bal, f.jobb}).second;
}

// The basis of the last left side asked: the edges of a join tree, and the
// components of a star, share theirs.
struct Bazistar {
  std::vector<uint32_t> bal;
  bool van = false;
  Bazis b;
};

bool Cafol(const Kovetkeztetes& kov, const Fugges& f, Bazistar& t,
           Elmeleti_dontes& d) {
  if (!t.van || t.bal != f.bal) {
    kov.Bazisa(f.bal, t.b);
    t.bal = f.bal;
    t.van = true;
  }
  d.kulonbozo.clear();
  if (kov.Kovetkezik(f, t.b, d.kulonbozo)) return false;
  d.cafolt = f;
  d.eredmeny = Elmeleti_dontes::kNemVesztesegmentes;
  return true;
}

// A cyclic decomposition that no MVD refuted may still be lossless by a
// tree of splits: a set of components (the whole first) is cut in two at a
// cut that its MVD justifies, and the two sets in turn. The cuts tried:
// for each component, the groups that the basis of its shared columns
// makes of the others (components meeting one block, or blocks joined by
// a component, together); the holders of each column; each component
// alone. A set with no cut that works is remembered, and the search gives
// up past the budget, or past kLegtobbKeresett components.
constexpr size_t kLegtobbKeresett = 64;

class Vagaskereso {
 public:
  Vagaskereso(uint32_t oszlopok, const std::vector<std::vector<uint32_t>>& k,
              const Kovetkeztetes& kov, uint64_t& munka)
      : oszlopok_(oszlopok),
        k_(k),
        kov_(kov),
        munka_(munka),
        csoport_(k.size(), 0),
        hol_(oszlopok, 0),
        db_(oszlopok, 0) {}

  // Whether `s` is cut down to single components; the cuts in `vagasok`.
  bool Vag(const std::vector<uint32_t>& s, std::vector<Vagas>& vagasok) {
    if (s.size() < 2) return true;
    if (rossz_.count(s) > 0 || munka_ > kKomponensKeret) return false;
    for (const std::vector<uint32_t>& g : Jeloltek(s)) {
      Vagas v;
      std::vector<uint32_t> g1, g2;
      Reszek(s, g, v, g1, g2);
      munka_ += kov_.Meret() + uint64_t{2} * oszlopok_;
      if (munka_ > kKomponensKeret) return false;
      Elmeleti_dontes proba;
      if (!Vagasokbol_dont(oszlopok_, {v}, kov_, proba)) continue;
      const size_t eleje = vagasok.size();
      vagasok.push_back(std::move(v));
      if (Vag(g1, vagasok) && Vag(g2, vagasok)) return true;
      vagasok.resize(eleje);
    }
    rossz_.insert(s);
    return false;
  }

 private:
  std::vector<std::vector<uint32_t>> Jeloltek(const std::vector<uint32_t>& s) {
    std::vector<std::vector<uint32_t>> jeloltek;
    std::set<std::vector<uint32_t>> volt;
    auto felvesz = [&](std::vector<uint32_t> g) {
      if (!g.empty() && g.size() < s.size() && volt.insert(g).second) {
        jeloltek.push_back(std::move(g));
      }
    };
    for (uint32_t i : s) {
      for (uint32_t p : k_[i]) ++db_[p];
    }
    Bazis b;
    for (uint32_t i : s) {
      std::vector<uint32_t> x;
      for (uint32_t p : k_[i]) {
        if (db_[p] > 1) x.push_back(p);
      }
      munka_ += kov_.Meret() + uint64_t{2} * oszlopok_ + s.size();
      if (munka_ > kKomponensKeret) break;
      kov_.Bazisa(x, b);
      std::vector<uint32_t> apa(b.meret.size());
      for (uint32_t j = 0; j < apa.size(); ++j) apa[j] = j;
      auto gyoker = [&apa](uint32_t j) {
        while (apa[j] != j) j = apa[j] = apa[apa[j]];
        return j;
      };
      std::map<uint32_t, uint32_t> elso_blokk;  // component -> a block
      for (uint32_t j : s) {
        for (uint32_t p : k_[j]) {
          if (b.blokk[p] == Bazis::kX) continue;
          auto [hely, uj] = elso_blokk.emplace(j, b.blokk[p]);
          if (!uj) apa[gyoker(b.blokk[p])] = gyoker(hely->second);
        }
      }
      std::map<uint32_t, std::vector<uint32_t>> osztaly;
      for (const auto& [j, blokk] : elso_blokk) {
        osztaly[gyoker(blokk)].push_back(j);
      }
      for (auto& [blokk, g] : osztaly) felvesz(std::move(g));
    }
    std::vector<std::vector<uint32_t>> tartja(oszlopok_);
    for (uint32_t i : s) {
      for (uint32_t p : k_[i]) tartja[p].push_back(i), db_[p] = 0;
    }
    for (uint32_t i : s) {
      for (uint32_t p : k_[i]) {
        if (!tartja[p].empty()) felvesz(std::move(tartja[p]));
        tartja[p].clear();
      }
    }
    for (uint32_t i : s) felvesz({i});
    return jeloltek;
  }

  // The cut of `s` into `g` and the rest, with its columns.
  void Reszek(const std::vector<uint32_t>& s, const std::vector<uint32_t>& g,
              Vagas& v, std::vector<uint32_t>& g1, std::vector<uint32_t>& g2) {
    for (uint32_t i : g) csoport_[i] = 1;
    for (uint32_t i : s) {
      (csoport_[i] ? g1 : g2).push_back(i);
      for (uint32_t p : k_[i]) hol_[p] |= csoport_[i] ? 1 : 2;
      munka_ += k_[i].size();
    }
    for (uint32_t i : g) csoport_[i] = 0;
    for (uint32_t i : s) {
      for (uint32_t p : k_[i]) {
        if (hol_[p] == 0) continue;
        if (hol_[p] == 3) v.bal.push_back(p);
        if (hol_[p] & 1) v.elso.push_back(p);
        if (hol_[p] & 2) v.masodik.push_back(p);
        hol_[p] = 0;
      }
    }
  }

  uint32_t oszlopok_;
  const std::vector<std::vector<uint32_t>>& k_;
  const Kovetkeztetes& kov_;
  uint64_t& munka_;
  std::vector<char> csoport_, hol_;
  std::vector<uint32_t> db_;
  std::set<std::vector<uint32_t>> rossz_;  // sets with no cut that works
};

void Vagasokat_keres(uint32_t oszlopok,
                     const std::vector<std::vector<uint32_t>>& sajat,
                     const Kovetkeztetes& kov, uint64_t& munka,
                     Elmeleti_dontes& d) {
  // Equal components are one.
  std::vector<std::vector<uint32_t>> rendezett = sajat;
  for (auto& k : rendezett) std::sort(k.begin(), k.end());
  std::vector<uint32_t> egyek;
  std::set<std::vector<uint32_t>> volt;
  for (uint32_t i = 0; i < rendezett.size(); ++i) {
    if (volt.insert(rendezett[i]).second) egyek.push_back(i);
  }
  if (egyek.size() > kLegtobbKeresett) return;
  std::vector<Vagas> vagasok;
  Vagaskereso kereso(oszlopok, rendezett, kov, munka);
  if (kereso.Vag(egyek, vagasok)) Vagasokbol_dont(oszlopok, vagasok, kov, d);
}

}  // namespace

void Elmeletbol_dont(uint32_t oszlopok,
                     const std::vector<std::vector<uint32_t>>& komponensek,
                     const Kovetkeztetes& kov, Elmeleti_dontes& d) {
  d = Elmeleti_dontes();
  if (komponensek.empty()) return;
  std::vector<Fugges> fa;
  d.aciklikus = Illesztesi_fa(oszlopok, komponensek, kFaKeret, fa);
  if (d.aciklikus) {
    // Each edge's MVD once, and none that always holds.
    Latott volt(oszlopok);
    for (Fugges& f : fa) {
      if (Uj(f, volt)) d.fa.push_back(std::move(f));
    }
    Bazistar t;
    for (const Fugges& f : d.fa) {
      if (Cafol(kov, f, t, d)) return;
    }
    d.eredmeny = Elmeleti_dontes::kVesztesegmentes;
    return;
  }
  // Each component against the others: the columns of each component
  // once, and how many components hold each column.
  std::vector<std::vector<uint32_t>> sajat(komponensek.size());
  std::vector<uint32_t> db(oszlopok, 0), latott(oszlopok, 0);
  for (uint32_t i = 0; i < komponensek.size(); ++i) {
    for (uint32_t p : komponensek[i]) {
      if (latott[p] == i + 1) continue;
      latott[p] = i + 1;
      sajat[i].push_back(p);
      ++db[p];
    }
  }
  // Equal components give the same MVD: it is tested once.
  Latott volt(oszlopok);
  Bazistar t;
  uint64_t munka = 0;
  auto probal = [&](Fugges& f) {
    if (!Uj(f, volt)) return false;
    if (!t.van || t.bal != f.bal) munka += kov.Meret() + oszlopok;
    return munka <= kKomponensKeret && Cafol(kov, f, t, d);
  };
  for (const std::vector<uint32_t>& jobb : sajat) {
    Fugges f;
    f.tobbertekes = true;
    f.jobb = jobb;
    for (uint32_t p : f.jobb) {
      if (db[p] > 1) f.bal.push_back(p);
    }
    munka += f.bal.size() + f.jobb.size() + 1;
    if (probal(f) || munka > kKomponensKeret) return;
  }
  // Then, for each column, the components that hold it against the rest:
  // the join dependency gives the MVD of any two groups, their shared
  // columns ->> the first group's.
  std::vector<std::vector<uint32_t>> tartja(oszlopok);
  for (uint32_t i = 0; i < sajat.size(); ++i) {
    for (uint32_t p : sajat[i]) tartja[p].push_back(i);
  }
  std::vector<char> elso(sajat.size()), hol(oszlopok);  // bit 1, bit 2
  for (uint32_t a = 0; a < oszlopok; ++a) {
    if (tartja[a].size() < 2 || tartja[a].size() == sajat.size()) continue;
    std::fill(hol.begin(), hol.end(), 0);
    for (uint32_t i : tartja[a]) elso[i] = 1;
    for (uint32_t i = 0; i < sajat.size(); ++i) {
      munka += sajat[i].size() + 1;
      for (uint32_t p : sajat[i]) hol[p] |= elso[i] ? 1 : 2;
    }
    for (uint32_t i : tartja[a]) elso[i] = 0;
    munka += oszlopok;
    Fugges f;
    f.tobbertekes = true;
    for (uint32_t p = 0; p < oszlopok; ++p) {
      if (hol[p] == 3) f.bal.push_back(p);
      if (hol[p] & 1) f.jobb.push_back(p);
    }
    if (probal(f) || munka > kKomponensKeret) return;
  }
  Vagasokat_keres(oszlopok, sajat, kov, munka, d);
}

bool Vagasokbol_dont(uint32_t oszlopok, const std::vector<Vagas>& vagasok,
                     const Kovetkeztetes& kov, Elmeleti_dontes& d) {
  d = Elmeleti_dontes();
  Latott volt(oszlopok);
  std::vector<Fugges> fa;
  Bazis b;
  std::vector<char> masodik(oszlopok), blokk;
  for (const Vagas& v : vagasok) {
    kov.Bazisa(v.bal, b);
    blokk.assign(b.meret.size(), 0);
    for (uint32_t p : v.elso) {
      if (b.blokk[p] != Bazis::kX) blokk[b.blokk[p]] = 1;
    }
    for (uint32_t p : v.masodik) masodik[p] = 1;
    Fugges f;
    f.tobbertekes = true;
    f.bal = v.bal;
    bool jo = true;
    for (uint32_t p = 0; p < oszlopok; ++p) {
      if (b.blokk[p] == Bazis::kX || !blokk[b.blokk[p]]) continue;
      jo = jo && !masodik[p];
      f.jobb.push_back(p);
    }
    for (uint32_t p : v.masodik) masodik[p] = 0;
    if (!jo) return false;
    if (Uj(f, volt)) fa.push_back(std::move(f));
  }
  d.fa = std::move(fa);
  d.vagasokbol = true;
  d.eredmeny = Elmeleti_dontes::kVesztesegmentes;
  return true;
}
