#include "tableau/elmeleti_dontes.h"

#include <algorithm>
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
// MVD that always holds.
bool Rendez(uint32_t oszlopok, Fugges& f) {
  std::vector<char> benne(oszlopok, 0);
  for (uint32_t p : f.bal) benne[p] = 1;
  std::vector<uint32_t> jobb, tobbi;
  for (uint32_t p : f.jobb) {
    if (!benne[p]) jobb.push_back(p), benne[p] = 2;
  }
  for (uint32_t p = 0; p < oszlopok; ++p) {
    if (!benne[p]) tobbi.push_back(p);
  }
  if (jobb.empty() || tobbi.empty()) return false;
  f.jobb = tobbi.size() < jobb.size() ? std::move(tobbi) : std::move(jobb);
  std::sort(f.bal.begin(), f.bal.end());
  std::sort(f.jobb.begin(), f.jobb.end());
  return true;
}

// Each MVD once: the set of those seen, written as Rendez writes them.
using Latott =
    std::set<std::pair<std::vector<uint32_t>, std::vector<uint32_t>>>;

// Whether `f`, written as Rendez writes it, is one that can fail and that
// was not seen before.
bool Uj(uint32_t oszlopok, Fugges& f, Latott& volt) {
  return Rendez(oszlopok, f) && volt.insert({f.bal, f.jobb}).second;
}

bool Cafol(const Kovetkeztetes& kov, const Fugges& f, Elmeleti_dontes& d) {
  d.kulonbozo.clear();
  if (kov.Kovetkezik(f, d.kulonbozo)) return false;
  d.cafolt = f;
  d.eredmeny = Elmeleti_dontes::kNemVesztesegmentes;
  return true;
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
    Latott volt;
    for (Fugges& f : fa) {
      if (Uj(oszlopok, f, volt)) d.fa.push_back(std::move(f));
    }
    for (const Fugges& f : d.fa) {
      if (Cafol(kov, f, d)) return;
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
  Latott volt;
  uint64_t munka = 0;
  for (std::vector<uint32_t>& jobb : sajat) {
    Fugges f;
    f.tobbertekes = true;
    f.jobb = std::move(jobb);
    for (uint32_t p : f.jobb) {
      if (db[p] > 1) f.bal.push_back(p);
    }
    munka += f.bal.size() + f.jobb.size() + 1;
    if (!Uj(oszlopok, f, volt)) continue;
    munka += kov.Meret() + oszlopok;
    if (munka > kKomponensKeret) return;
    if (Cafol(kov, f, d)) return;
  }
}

bool Vagasokbol_dont(uint32_t oszlopok, const std::vector<Vagas>& vagasok,
                     const Kovetkeztetes& kov, Elmeleti_dontes& d) {
  d = Elmeleti_dontes();
  Latott volt;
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
    if (Uj(oszlopok, f, volt)) fa.push_back(std::move(f));
  }
  d.fa = std::move(fa);
  d.vagasokbol = true;
  d.eredmeny = Elmeleti_dontes::kVesztesegmentes;
  return true;
}
