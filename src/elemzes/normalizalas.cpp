#include "elemzes/normalizalas.h"

#include <algorithm>
#include <memory>

#include "elemzes/kulcsok.h"
#include "tableau/kovetkeztetes.h"

namespace {

using Lepes = Normalizalasi_lepes;

// Adds the key `k` to the minimal transversals `t` of the keys before
// it (Berge's method). False past kLegtobbZart of them.
bool Transzverzalis(Halmaz k, std::vector<Halmaz>& t) {
  std::vector<Halmaz> uj;
  for (Halmaz a : t) {
    if (a & k) {
      uj.push_back(a);
      continue;
    }
    for (uint32_t p : Oszlopai(k)) uj.push_back(a | Bit(p));
  }
  std::sort(uj.begin(), uj.end(), Elobb);
  uj.erase(std::unique(uj.begin(), uj.end()), uj.end());
  t.clear();
  for (Halmaz a : uj) {
    if (std::none_of(t.begin(), t.end(),
                     [a](Halmaz b) { return Resze(b, a); })) {
      t.push_back(a);
      if (t.size() > kLegtobbZart) return false;
    }
  }
  return true;
}

bool Szuperkulcs(Halmaz x, Halmaz r, Lezaras& lezart) {
  return lezart.Resze_lezartjanak(r, x);
}

// The step that splits `r`, if something in it breaks `forma`.
bool Vagast_keres(Halmaz r, Halmaz sema, const std::vector<Fd>& fedes,
                  const Kovetkeztetes* kov, Normalforma forma, Lepes& l,
                  bool& nagy) {
  l = Lepes();
  l.fajta = Lepes::kVagas;
  l.komponens = r;
  Halmaz x = 0;
  nagy = false;
  if (r != sema && static_cast<uint32_t>(__builtin_popcountll(r)) >
                       kLegtobbKomponensOszlop) {
    const Szeles_bcnf d = Szeles_bcnf_e(r, fedes, x);
    nagy = d == Szeles_bcnf::kNyitott;
    if (d != Szeles_bcnf::kNem) return false;
  } else {
    Komponens_elemzes k;
    Komponenst_elemez(r, sema, fedes, kov, k);
    if (!k.van_sertes || static_cast<int>(k.forma) >= static_cast<int>(forma)) {
      return false;
    }
    if (k.sertes.mvd) {
      l.mvd = true;
      l.bal = k.sertes.bal;
      l.jobb = k.sertes.jobb;
      l.elso = l.bal | l.jobb;
      l.masodik = r & ~l.jobb;
      return true;
    }
    x = k.sertes.bal;
  }
  Lezaras lezart(fedes);
  const Halmaz c = lezart(x) & r;
  l.bal = x;
  l.jobb = c & ~x;
  l.elso = c;
  l.masodik = x | (r & ~c);
  return true;
}

void Szintezis(Halmaz u, const Elemzes& e, Normalizalas& n) {
  const std::vector<Fd>& fedes = e.fedes;
  for (size_t i = 0; i < fedes.size();) {
    Lepes l;
    l.bal = fedes[i].bal;
    for (; i < fedes.size() && fedes[i].bal == l.bal; ++i) {
      l.jobb |= Bit(fedes[i].jobb);
    }
    l.elso = l.bal | l.jobb;
    n.levezetes.push_back(l);
    n.felbontas.push_back(l.elso);
  }
  Lezaras lezart(fedes);
  if (std::none_of(n.felbontas.begin(), n.felbontas.end(),
                   [&](Halmaz r) { return Szuperkulcs(r, u, lezart); })) {
    Lepes l;
    l.fajta = Lepes::kKulcs;
    l.elso = e.kulcsok.empty() ? u : e.kulcsok[0];
    n.levezetes.push_back(l);
    n.felbontas.push_back(l.elso);
  }
}

}  // namespace

bool Normalformaja(const std::string& szo, Normalforma& forma) {
  std::string kis;
  for (char c : szo) kis += c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  if (kis == "3nf") {
    forma = Normalforma::k3NF;
  } else if (kis == "bcnf") {
    forma = Normalforma::kBCNF;
  } else if (kis == "4nf") {
    forma = Normalforma::k4NF;
  } else {
    return false;
  }
  return true;
}

Szeles_bcnf Szeles_bcnf_e(Halmaz r, const std::vector<Fd>& fedes, Halmaz& x) {
  Lezaras lezaras(fedes);
  auto lezart = [&](Halmaz y) { return lezaras(y) & r; };
  auto sert = [&](Halmaz y) { return !Szuperkulcs(y, r, lezaras); };
  // The cover's own FDs within r.
  for (const Fd& f : fedes) {
    if (Resze(f.bal, r) && (r & Bit(f.jobb)) && sert(f.bal)) {
      x = f.bal;
      return Szeles_bcnf::kNem;
    }
  }
  // The pairs test: r - A - B -> A for no A, B shows BCNF; where it holds,
  // the left side cut down to what A needs may be no superkey.
  bool par = false;
  for (uint32_t p : Oszlopai(r)) {
    for (uint32_t q : Oszlopai(r)) {
      if (p == q) continue;
      const Halmaz y = r & ~Bit(p) & ~Bit(q);
      if (!(lezart(y) & Bit(p))) continue;
      par = true;
      const Halmaz szuk = Szukit(y, Bit(p), lezaras);
      if (sert(szuk)) {
        x = szuk;
        return Szeles_bcnf::kNem;
      }
    }
  }
  if (!par) return Szeles_bcnf::kIgen;
  // r breaks BCNF exactly when some largest Y within it that is no
  // superkey (an antikey) holds an A with Y - A -> A. The antikeys are r
  // less a minimal transversal of the keys; the keys found from the cover
  // are all of them once no antikey is a superkey.
  std::vector<Halmaz> kulcsok, t(1, 0);
  Kulcsok(r, fedes, kLegtobbZart, kulcsok);
  for (Halmaz k : kulcsok) {
    if (!Transzverzalis(k, t)) return Szeles_bcnf::kNyitott;
  }
  std::vector<Halmaz> antik;
  for (;;) {
    antik.clear();
    for (Halmaz a : t) antik.push_back(r & ~a);
    auto szuper = std::find_if(antik.begin(), antik.end(),
                               [&](Halmaz y) { return !sert(y); });
    if (szuper == antik.end()) break;
    kulcsok.push_back(Szukit(*szuper, r, lezaras));
    if (kulcsok.size() > kLegtobbZart || !Transzverzalis(kulcsok.back(), t)) {
      return Szeles_bcnf::kNyitott;
    }
  }
  for (Halmaz y : antik) {
    for (uint32_t p : Oszlopai(y)) {
      if (lezart(y & ~Bit(p)) & Bit(p)) {
        x = Szukit(y & ~Bit(p), Bit(p), lezaras);
        return Szeles_bcnf::kNem;
      }
    }
  }
  return Szeles_bcnf::kIgen;
}

void Normalizal(uint32_t oszlopok, const std::vector<Fugges>& fuggesek,
                const Elemzes& e, Normalforma forma, Normalizalas& n) {
  n = Normalizalas();
  n.forma = forma;
  switch (e.ok) {
    case Elemzes::kKesz:
      break;
    case Elemzes::kTul_sok_oszlop:
      n.ok = Normalizalas::kTul_sok_oszlop;
      return;
    case Elemzes::kTul_sok_fugges:
      n.ok = Normalizalas::kTul_sok_fugges;
      return;
    case Elemzes::kIllesztesi:
      n.ok = Normalizalas::kIllesztesi;
      return;
  }
  const Halmaz u = oszlopok == 64 ? ~Halmaz{0} : Bit(oszlopok) - 1;
  if (forma == Normalforma::k3NF) {
    Szintezis(u, e, n);
  } else {
    std::unique_ptr<Kovetkeztetes> kov;
    if (e.tobbertekes && forma == Normalforma::k4NF) {
      kov = std::make_unique<Kovetkeztetes>(oszlopok, fuggesek);
    }
    // Depth first: a split component's parts take its place, in order.
    n.felbontas.assign(1, u);
    for (size_t i = 0; i < n.felbontas.size();) {
      Lepes l;
      bool nagy = false;
      if (!Vagast_keres(n.felbontas[i], u, e.fedes, kov.get(), forma, l,
                        nagy)) {
        if (nagy) {
          n.ok = Normalizalas::kNagy_komponens;
          n.nagy = n.felbontas[i];
          return;
        }
        ++i;
        continue;
      }
      n.levezetes.push_back(l);
      n.felbontas[i] = l.elso;
      n.felbontas.insert(n.felbontas.begin() + i + 1, l.masodik);
    }
  }
  std::vector<Halmaz> maradt;
  for (size_t i = 0; i < n.felbontas.size(); ++i) {
    const Halmaz r = n.felbontas[i];
    bool benne = false, azonos = false;
    for (size_t j = 0; j < n.felbontas.size(); ++j) {
      const Halmaz s = n.felbontas[j];
      benne = benne || (j != i && Resze(r, s) && (r != s || j < i));
      azonos = azonos || (j < i && r == s);
    }
    (benne ? n.elhagyott : maradt).push_back(r);
    if (benne) n.elhagyott_azonos.push_back(azonos);
  }
  n.felbontas = std::move(maradt);
}
