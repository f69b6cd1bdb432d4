#include "tableau/elmeleti_dontes.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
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

// 128 bits for a set of columns, the same on every run: two sets with the
// same print are taken to be one.
struct Ujjlenyomat {
  uint64_t a = 0, b = 0;
  static uint64_t Kever(uint64_t x) {  // splitmix64
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
  }
  void Hozza(uint32_t p) {
    a ^= Kever(uint64_t{2} * p);
    b ^= Kever(uint64_t{2} * p + 1);
  }
  void Hozza(const Ujjlenyomat& u) { a ^= u.a, b ^= u.b; }
};

// The steps spent on the edges that single dependencies justify.
constexpr uint64_t kKozvetlenKeret = uint64_t{1} << 26;

// An acyclic decomposition: lossless when every edge's MVD follows, X ->>
// the columns of its subtree. Those columns are not listed for each edge
// (for a path of k components that is k^2/2 columns): a column belongs to
// the last of its holders removed, and an edge's right side, beyond X, is
// what its subtree's components own, each column once. So its size and its
// print are summed up the tree, and an MVD is written out only where it is
// shown or tested.
//
// An edge whose MVD a single dependency nearly gives is shown to follow
// without a basis: X ->> (C - X), C either end of the edge, together with
// the MVDs of C's other edges, gives the edge's MVD (each other edge's
// side away from C lies outside C and its left side within it, so it
// augments to C ->> that side, and then X ->> it by transitivity; their
// union is the edge's side away from the other end). The edges of C's
// subtree are tried first, then the edges above and beside it. The rest
// take a basis each.
void Fabol_dont(uint32_t oszlopok,
                const std::vector<std::vector<uint32_t>>& komponensek,
                const Illesztesi_fa_ele& fa, const Kovetkeztetes& kov,
                Elmeleti_dontes& d) {
  constexpr uint32_t kNincs = UINT32_MAX;
  const uint32_t k = komponensek.size();
  std::vector<uint32_t> gazda(oszlopok, kNincs);
  for (uint32_t i : fa.sorrend) {
    for (uint32_t p : komponensek[i]) gazda[p] = i;
  }
  for (uint32_t p : komponensek[fa.gyoker]) gazda[p] = fa.gyoker;
  std::vector<uint64_t> db(k, 0);
  std::vector<Ujjlenyomat> ujj(k);
  Ujjlenyomat mind;
  for (uint32_t p = 0; p < oszlopok; ++p) {
    mind.Hozza(p);
    if (gazda[p] != kNincs) ++db[gazda[p]], ujj[gazda[p]].Hozza(p);
  }
  std::vector<std::vector<uint32_t>> gyerekek(k);
  for (uint32_t i : fa.sorrend) {
    db[fa.szulo[i]] += db[i];
    ujj[fa.szulo[i]].Hozza(ujj[i]);
    gyerekek[fa.szulo[i]].push_back(i);
  }
  // Each edge's MVD once, as Rendez writes it, and none that always holds.
  std::vector<char> kovet(k, 0);
  std::vector<uint32_t> elek;
  std::set<std::tuple<std::vector<uint32_t>, uint64_t, uint64_t>> volt;
  for (uint32_t i : fa.sorrend) {
    const std::vector<uint32_t>& x = fa.kozos[i];
    const uint64_t tobbi = uint64_t{oszlopok} - x.size() - db[i];
    if (db[i] == 0 || tobbi == 0) {
      kovet[i] = 1;
      continue;
    }
    Ujjlenyomat oldal = ujj[i];
    if (tobbi < db[i]) {
      oldal.Hozza(mind);
      for (uint32_t p : x) oldal.Hozza(p);
    }
    if (volt.emplace(x, oldal.a, oldal.b).second) elek.push_back(i);
  }
  volt.clear();
  std::vector<uint32_t> latott(oszlopok, kNincs), verem;
  std::vector<char> benne(oszlopok, 0);
  auto kiir = [&](uint32_t i) {
    Fugges f;
    f.tobbertekes = true;
    f.bal = fa.kozos[i];
    verem.assign(1, i);
    while (!verem.empty()) {
      const uint32_t j = verem.back();
      verem.pop_back();
      for (uint32_t p : komponensek[j]) {
        if (latott[p] != i) latott[p] = i, f.jobb.push_back(p);
      }
      verem.insert(verem.end(), gyerekek[j].begin(), gyerekek[j].end());
    }
    Rendez(oszlopok, f, benne);
    return f;
  };
  d.fa_db = elek.size();
  for (size_t e = 0; e < elek.size() && e < kFaLista; ++e) {
    d.fa.push_back(kiir(elek[e]));
  }
  std::fill(latott.begin(), latott.end(), kNincs);
  // X ->> (C - X) by single dependencies.
  std::vector<char> jel(oszlopok, 0);
  std::vector<uint32_t> w;
  uint64_t munka = 0;
  auto kozvetlen = [&](uint32_t i, uint32_t c) {
    w.clear();
    for (uint32_t p : fa.kozos[i]) latott[p] = i;
    for (uint32_t p : komponensek[c]) {
      if (latott[p] != i) latott[p] = i, w.push_back(p);
    }
    for (uint32_t p : komponensek[c]) latott[p] = kNincs;
    for (uint32_t p : fa.kozos[i]) latott[p] = kNincs;
    return munka <= kKozvetlenKeret &&
           kov.Kozvetlenul(fa.kozos[i], w, jel, munka, kKozvetlenKeret);
  };
  std::vector<uint32_t> nem(k, 0);  // children whose MVD is not shown
  for (uint32_t i : fa.sorrend) {
    if (!kovet[i] && nem[i] == 0) kovet[i] = kozvetlen(i, i);
    nem[fa.szulo[i]] += !kovet[i];
  }
  for (auto it = fa.sorrend.rbegin(); it != fa.sorrend.rend(); ++it) {
    const uint32_t i = *it, c = fa.szulo[i];
    if (kovet[i] || nem[c] != 1) continue;
    if (c != fa.gyoker && !kovet[c]) continue;
    kovet[i] = kozvetlen(i, c);
  }
  Bazistar t;
  for (uint32_t i : elek) {
    if (!kovet[i] && Cafol(kov, kiir(i), t, d)) return;
  }
  d.eredmeny = Elmeleti_dontes::kVesztesegmentes;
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
  Illesztesi_fa_ele fa;
  d.aciklikus = Illesztesi_fa(oszlopok, komponensek, kFaKeret, fa);
  if (d.aciklikus) {
    Fabol_dont(oszlopok, komponensek, fa, kov, d);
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
  d.fa_db = d.fa.size();
  d.vagasokbol = true;
  d.eredmeny = Elmeleti_dontes::kVesztesegmentes;
  return true;
}
