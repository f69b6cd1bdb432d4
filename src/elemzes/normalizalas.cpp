#include "elemzes/normalizalas.h"

#include <algorithm>
#include <memory>

#include "tableau/kovetkeztetes.h"

namespace {

using Lepes = Normalizalasi_lepes;

bool Szuperkulcs(Halmaz x, Halmaz r, const std::vector<Fd>& fedes) {
  return Resze(r, Lezaras(x, fedes));
}

// The left side `x` cut down to the columns that `a` needs.
Halmaz Szukitett(Halmaz x, uint32_t a, const std::vector<Fd>& fedes) {
  for (uint32_t p : Oszlopai(x)) {
    if (Lezaras(x & ~Bit(p), fedes) & Bit(a)) x &= ~Bit(p);
  }
  return x;
}

// An FD X->A that breaks BCNF in a component too wide to project onto:
// one of the cover's, else one the pairs test finds. False, with `nagy`,
// when neither finds one and the pairs test cannot show BCNF either.
bool Szeles_sertes(Halmaz r, const std::vector<Fd>& fedes, Halmaz& x,
                   bool& nagy) {
  nagy = false;
  for (const Fd& f : fedes) {
    if (Resze(f.bal, r) && (r & Bit(f.jobb)) && !Szuperkulcs(f.bal, r, fedes)) {
      x = f.bal;
      return true;
    }
  }
  for (uint32_t p : Oszlopai(r)) {
    for (uint32_t q : Oszlopai(r)) {
      if (p == q) continue;
      const Halmaz y = r & ~Bit(p) & ~Bit(q);
      const Halmaz c = Lezaras(y, fedes);
      if (!(c & Bit(p))) continue;
      if (c & Bit(q)) {
        nagy = true;
        continue;
      }
      x = Szukitett(y, p, fedes);
      return true;
    }
  }
  return false;
}

// The step that splits `r`, if something in it breaks `forma`.
bool Vagas(Halmaz r, const std::vector<Fd>& fedes, const Kovetkeztetes* kov,
           Normalforma forma, Lepes& l, bool& nagy) {
  l = Lepes();
  l.fajta = Lepes::kVagas;
  l.komponens = r;
  Halmaz x = 0;
  nagy = false;
  if (static_cast<uint32_t>(__builtin_popcountll(r)) >
      kLegtobbKomponensOszlop) {
    if (!Szeles_sertes(r, fedes, x, nagy)) return false;
  } else {
    Komponens_elemzes k;
    Komponenst_elemez(r, fedes, kov, k);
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
  const Halmaz c = Lezaras(x, fedes) & r;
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
  if (std::none_of(n.felbontas.begin(), n.felbontas.end(),
                   [&](Halmaz r) { return Szuperkulcs(r, u, fedes); })) {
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

bool Biztosan_bcnf(Halmaz r, const std::vector<Fd>& fedes) {
  for (uint32_t p : Oszlopai(r)) {
    for (uint32_t q : Oszlopai(r)) {
      if (p != q && (Lezaras(r & ~Bit(p) & ~Bit(q), fedes) & Bit(p))) {
        return false;
      }
    }
  }
  return true;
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
      if (!Vagas(n.felbontas[i], e.fedes, kov.get(), forma, l, nagy)) {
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
    bool benne = false;
    for (size_t j = 0; j < n.felbontas.size() && !benne; ++j) {
      const Halmaz s = n.felbontas[j];
      benne = j != i && Resze(r, s) && (r != s || j < i);
    }
    (benne ? n.elhagyott : maradt).push_back(r);
  }
  n.felbontas = std::move(maradt);
}
