#include "elemzes/elemzes.h"

#include <algorithm>
#include <memory>

#include "elemzes/kulcsok.h"
#include "tableau/kovetkeztetes.h"

namespace {

// The form a component reaches, and what breaks the next one, from its
// projected FDs and keys; `tobb` splits the columns outside X into the
// blocks of X's dependency basis, for 4NF.
void Forma(Komponens_elemzes& k, const std::vector<Fd>& fedes,
           const Kovetkeztetes* kov) {
  const Halmaz r = k.oszlopok;
  Lezaras lezaras(fedes);
  auto lezart = [&](Halmaz x) { return lezaras(x) & r; };
  auto szuperkulcs = [&](Halmaz x) { return lezaras.Resze_lezartjanak(r, x); };
  Halmaz elsodleges = 0;
  for (Halmaz kulcs : k.kulcsok) elsodleges |= kulcs;
  auto sert = [&](Normalforma elbukik, Sertes s) {
    s.forma = elbukik;
    k.sertes = s;
    k.van_sertes = true;
    k.forma = static_cast<Normalforma>(static_cast<int>(elbukik) - 1);
  };
  // 2NF: a non-prime column that a part of a key determines; the part cut
  // down to the columns it needs.
  for (Halmaz kulcs : k.kulcsok) {
    for (uint32_t p : Oszlopai(kulcs)) {
      const Halmaz resz = kulcs & ~Bit(p);
      const Halmaz ad = lezart(resz) & ~resz & ~elsodleges;
      if (ad == 0) continue;
      const uint32_t a = Oszlopai(ad)[0];
      const Halmaz bal = Szukit(resz, Bit(a), lezaras);
      sert(Normalforma::k2NF, {Normalforma::k2NF, false, bal, Bit(a), kulcs});
      return;
    }
  }
  for (const Fd& f : k.vetulet) {
    if (!szuperkulcs(f.bal) && !(elsodleges & Bit(f.jobb))) {
      sert(Normalforma::k3NF, {Normalforma::k3NF, false, f.bal, Bit(f.jobb)});
      return;
    }
  }
  for (const Fd& f : k.vetulet) {
    if (!szuperkulcs(f.bal)) {
      sert(Normalforma::kBCNF, {Normalforma::kBCNF, false, f.bal, Bit(f.jobb)});
      return;
    }
  }
  if (kov == nullptr) {
    k.forma = Normalforma::kBCNF;
    return;
  }
  // 4NF: X->>Y holds in the projection onto R exactly when no block of
  // X's basis meets both Y and R - X - Y; so a non-superkey X whose basis
  // splits R - X in two has a non-trivial one.
  std::vector<Halmaz> reszek;
  for (Halmaz x = r;; x = (x - 1) & r) {
    reszek.push_back(x);
    if (x == 0) break;
  }
  std::sort(reszek.begin(), reszek.end(), Elobb);
  Bazis b;
  for (Halmaz x : reszek) {
    if (szuperkulcs(x)) continue;
    kov->Bazisa(Oszlopai(x), b);
    const std::vector<uint32_t> tobbi = Oszlopai(r & ~x);
    Halmaz y = 0;
    for (uint32_t p : tobbi) {
      if (b.blokk[p] == b.blokk[tobbi[0]]) y |= Bit(p);
    }
    if (y != (r & ~x)) {
      sert(Normalforma::k4NF, {Normalforma::k4NF, true, x, y});
      return;
    }
  }
  k.forma = Normalforma::k4NF;
}

}  // namespace

void Komponenst_elemez(Halmaz r, Halmaz sema, const std::vector<Fd>& fedes,
                       const Kovetkeztetes* kov, Komponens_elemzes& k) {
  k = Komponens_elemzes();
  k.oszlopok = r;
  if (static_cast<uint32_t>(__builtin_popcountll(r)) <=
      kLegtobbKomponensOszlop) {
    Lezaras lezart(fedes);
    Fedes(
        r, [&](Halmaz x) { return lezart(x) & r; }, k.vetulet);
  } else if (r == sema) {
    k.vetulet = fedes;
  } else {
    return;
  }
  k.elemezve = true;
  k.kulcsok_teljes = Kulcsok(r, k.vetulet, kLegtobbKulcs, k.kulcsok);
  Forma(k, fedes, kov);
}

void Elemzest_keszit(uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                     const std::vector<std::vector<uint32_t>>& komponensek,
                     Elemzes& e, const Kovetkeztetes* kov) {
  e = Elemzes();
  e.tobbertekes = std::any_of(fuggesek.begin(), fuggesek.end(),
                              [](const Fugges& f) { return f.tobbertekes; });
  if (std::any_of(fuggesek.begin(), fuggesek.end(),
                  [](const Fugges& f) { return f.Illesztesi(); })) {
    e.ok = Elemzes::kIllesztesi;
    return;
  }
  if (oszlopok > (e.tobbertekes ? kLegtobbOszlopMvd : kLegtobbOszlopFd)) {
    e.ok = Elemzes::kTul_sok_oszlop;
    return;
  }
  std::vector<Fd> fd;
  for (const Fugges& f : fuggesek) {
    if (f.tobbertekes) continue;
    const Halmaz jobb = Halmazza(f.jobb);
    if (__builtin_popcountll(jobb) > 1 && !e.tobbertekes &&
        e.fedes_lepesei.Fer()) {
      e.fedes_lepesei.Hozzaad(
          {Fedes_lepes::kSzetvalaszt, Halmazza(f.bal), jobb, 0, 0});
    }
    for (uint32_t y : f.jobb) fd.push_back({Halmazza(f.bal), y});
  }
  std::sort(fd.begin(), fd.end(), [](const Fd& a, const Fd& b) {
    return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb;
  });
  // With repeats, as the steps start from them.
  std::vector<Fd> ismetlesekkel = fd;
  fd.erase(std::unique(fd.begin(), fd.end()), fd.end());
  if (fd.size() > kLegtobbFd) {
    e.ok = Elemzes::kTul_sok_fugges;
    return;
  }
  const Halmaz u = oszlopok == 64 ? ~Halmaz{0} : Bit(oszlopok) - 1;
  // With MVDs an FD may follow that no FD chain gives: the cover is that of
  // X -> X+ under the dependency basis.
  std::unique_ptr<Kovetkeztetes> sajat;
  if (e.tobbertekes && kov == nullptr) {
    sajat = std::make_unique<Kovetkeztetes>(oszlopok, fuggesek);
    kov = sajat.get();
  }
  if (!e.tobbertekes) kov = nullptr;
  // MVDs alone give no FD but the trivial ones: a relation that holds
  // every combination of values satisfies every MVD.
  if (e.tobbertekes && !fd.empty()) {
    Bazis b;
    Fedes(
        u,
        [&](Halmaz x) {
          kov->Bazisa(Oszlopai(x), b);
          Halmaz ki = 0;
          for (uint32_t p = 0; p < oszlopok; ++p) {
            if (b.lezart[p]) ki |= Bit(p);
          }
          return ki;
        },
        e.fedes, &e.fedes_kezdet, &e.fedes_lepesei);
    Lezaras fd_alapjan(fd);
    for (const Fd& f : e.fedes) {
      e.csak_mvdvel.push_back(
          !fd_alapjan.Resze_lezartjanak(Bit(f.jobb), f.bal));
    }
  } else if (!e.tobbertekes) {
    e.fedes = std::move(ismetlesekkel);
    Minimalis_fedes(e.fedes, &e.fedes_lepesei);
  }
  e.kulcsok_teljes = Kulcsok(u, e.fedes, kLegtobbKulcs, e.kulcsok);
  Kulcsok_lepesenkent(u, e.fedes, e.kulcs_lepesei);
  e.komponensenkent = komponensek.size() <= kLegtobbKomponens;
  if (!e.komponensenkent) return;
  for (const std::vector<uint32_t>& oszl : komponensek) {
    e.komponensek.emplace_back();
    Komponenst_elemez(Halmazza(oszl), u, e.fedes, kov, e.komponensek.back());
  }
}
