/*
 * Builds and converts the growable tableau and finds rows that agree on chosen columns. Felepit
 * makes the starting symbols; Bovulova and Tablava carry them from and to a Tabla. Vetuletek is a
 * hash table with open addressing over row numbers: Uj picks the columns and empties it, Bevesz
 * enters a row or returns its earlier equal, Keres just looks. It stores no symbols, so its calls
 * need the tableau the rows were entered from.
 */
#include "tableau/bovulo_tabla.h"

void Felepit(const Nevlista& attributumok,
             const std::vector<Nevlista>& felbontas, Bovulo_tabla& tabla) {
  tabla.sorok = felbontas.size();
  tabla.oszlopok = attributumok.size();
  // Each row is written once, as it is appended: no zeros first.
  tabla.cellak.clear();
  tabla.cellak.reserve(size_t{tabla.sorok} * tabla.oszlopok);
  for (uint32_t r = 0; r < tabla.sorok; ++r) {
    // Row r starts filled with code r + 1, and its component's columns then become kA: over A, B,
    // C a second component (B,C) gives 2, kA, kA. Each name must be in `attributumok`, since
    // Index's result is dereferenced.
    tabla.cellak.insert(tabla.cellak.end(), tabla.oszlopok, Kod{r + 1});
    for (const Nev& nev : felbontas[r]) {
      tabla.Cella(r, *Index(attributumok, nev)) = kA;
    }
  }
}

Bovulo_tabla Bovulova(const Tabla& tabla) {
  Bovulo_tabla ki;
  ki.sorok = tabla.sorok;
  ki.oszlopok = tabla.oszlopok;
  ki.cellak.reserve(tabla.cellak.size());
  for (const Tabla::Hely& h : tabla.cellak) ki.cellak.push_back(h.kod);
  return ki;
}

void Tablava(const Bovulo_tabla& bovulo, Tabla& tabla) {
  tabla = Tabla();
  tabla.sorok = bovulo.sorok;
  tabla.oszlopok = bovulo.oszlopok;
  tabla.cellak.reserve(bovulo.cellak.size());
  tabla.b_cellak.assign(bovulo.sorok, 0);
  tabla.a_meret.assign(bovulo.oszlopok, 0);
  for (uint32_t r = 0; r < bovulo.sorok; ++r) {
    for (uint32_t p = 0; p < bovulo.oszlopok; ++p) {
      const Kod k = bovulo.Cella(r, p);
      tabla.cellak.push_back({k, r, 0});
      if (k == kA) {
        ++tabla.a_meret[p];
      } else {
        ++tabla.b_cellak[r];
      }
    }
    if (tabla.b_cellak[r] == 0) ++tabla.tiszta_sorok;
  }
}

void Vetuletek::Uj(const std::vector<uint32_t>* oszlopok) {
  oszlopok_ = oszlopok;
  // A table still at 16 empty slots is kept; a grown one goes back to 16. The size must stay a
  // power of two for the masks.
  if (db_ > 0 || rekesz_.size() != 16) {
    rekesz_.assign(16, 0);
    rekesz_.shrink_to_fit();
    hash_.assign(16, 0);
    hash_.shrink_to_fit();
  }
  db_ = 0;
}

uint32_t Vetuletek::Hash(const Bovulo_tabla& t, uint32_t sor) const {
  uint64_t h = 0x84222325cbf29ce4;
  auto kever = [&h](Kod k) {
    h = (h ^ k) * 0x100000001b3;
    h ^= h >> 29;
  };
  if (oszlopok_ == nullptr) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) kever(t.Cella(sor, p));
  } else {
    for (uint32_t p : *oszlopok_) kever(t.Cella(sor, p));
  }
  // Slots are picked by the low bits, so the high half is folded into them.
  return static_cast<uint32_t>(h ^ (h >> 32));
}

bool Vetuletek::Egyenlo(const Bovulo_tabla& t, uint32_t a, uint32_t b) const {
  if (oszlopok_ == nullptr) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      if (t.Cella(a, p) != t.Cella(b, p)) return false;
    }
    return true;
  }
  for (uint32_t p : *oszlopok_) {
    if (t.Cella(a, p) != t.Cella(b, p)) return false;
  }
  return true;
}

void Vetuletek::Nagyobb() {
  std::vector<uint32_t> regi;
  regi.swap(rekesz_);
  std::vector<uint32_t> regi_hash;
  regi_hash.swap(hash_);
  rekesz_.assign(regi.size() * 2, 0);
  hash_.assign(regi.size() * 2, 0);
  const size_t maszk = rekesz_.size() - 1;
  // The saved hashes place the rows again without the tableau, and as the entries are distinct no
  // symbols need comparing.
  for (size_t i = 0; i < regi.size(); ++i) {
    if (regi[i] == 0) continue;
    size_t j = regi_hash[i] & maszk;
    while (rekesz_[j] != 0) j = (j + 1) & maszk;
    rekesz_[j] = regi[i];
    hash_[j] = regi_hash[i];
  }
}

uint32_t Vetuletek::Bevesz(const Bovulo_tabla& t, uint32_t sor) {
  // Growing at three quarters full keeps some slots empty, without which a probe might not end: 16
  // slots take 12 rows, and the 13th (52 > 48) doubles them. It comes before the slot is chosen,
  // as it moves the rows. Uj must have made the first slots.
  if (4 * (db_ + 1) > 3 * rekesz_.size()) Nagyobb();
  const uint32_t h = Hash(t, sor);
  const size_t maszk = rekesz_.size() - 1;
  size_t j = h & maszk;
  for (; rekesz_[j] != 0; j = (j + 1) & maszk) {
    // Different symbols can share a hash, so Egyenlo settles it.
    if (hash_[j] == h && Egyenlo(t, rekesz_[j] - 1, sor)) {
      return rekesz_[j] - 1;
    }
  }
  rekesz_[j] = sor + 1;
  hash_[j] = h;
  ++db_;
  return sor;
}

uint32_t Vetuletek::Keres(const Bovulo_tabla& t, uint32_t sor) const {
  // Before the first Uj there are no slots to probe.
  if (rekesz_.empty()) return kNincs;
  const uint32_t h = Hash(t, sor);
  const size_t maszk = rekesz_.size() - 1;
  for (size_t j = h & maszk; rekesz_[j] != 0; j = (j + 1) & maszk) {
    if (hash_[j] == h && Egyenlo(t, rekesz_[j] - 1, sor)) {
      return rekesz_[j] - 1;
    }
  }
  return kNincs;
}
