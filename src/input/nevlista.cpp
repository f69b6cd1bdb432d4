/*
 * Orders names in two ways and finds them by position. Index searches by bytes, so its list must
 * have gone through Lex_Rendez or be in that order otherwise; a list in reading order would make
 * it miss names.
 */
#include "input/nevlista.h"

#include <algorithm>

// `rendezett` must not exceed the list's size. Only the tail is sorted, then merged with the head,
// which must really be in order.
void Lex_Rendez(Nevlista& lista, size_t rendezett) {
  const auto kozep = lista.begin() + rendezett;
  std::sort(kozep, lista.end());
  std::inplace_merge(lista.begin(), kozep, lista.end());
}

std::optional<uint32_t> Index(const Nevlista& rendezett, Nev nev) {
  auto it = std::lower_bound(rendezett.begin(), rendezett.end(), nev);
  if (it == rendezett.end() || *it != nev) return std::nullopt;
  return static_cast<uint32_t>(it - rendezett.begin());
}

namespace {

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

// <0, 0 or >0, as `a` reads before, alike or after `b`.
int Olvasva(Nev a, Nev b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (!Szamjegy(a[i]) || !Szamjegy(b[j])) {
      if (a[i] != b[j])
        return static_cast<unsigned char>(a[i]) <
                       static_cast<unsigned char>(b[j])
                   ? -1
                   : 1;
      ++i;
      ++j;
      continue;
    }
    // Two numbers: leading zeros passed over, the longer one is larger.
    size_t iv = i;
    size_t jv = j;
    while (iv < a.size() && Szamjegy(a[iv])) ++iv;
    while (jv < b.size() && Szamjegy(b[jv])) ++jv;
    while (i + 1 < iv && a[i] == '0') ++i;
    while (j + 1 < jv && b[j] == '0') ++j;
    // One digit always stays, so 00 compares as 0. A007 against A12 leaves 7 and 12, and the
    // shorter is smaller; no number is computed, so long runs cannot overflow.
    if (iv - i != jv - j) return iv - i < jv - j ? -1 : 1;
    const int c = a.substr(i, iv - i).compare(b.substr(j, jv - j));
    if (c != 0) return c;
    i = iv;
    j = jv;
  }
  if (i < a.size()) return 1;
  return j < b.size() ? -1 : 0;
}

}  // namespace

bool Olvasva_elobb(Nev a, Nev b) {
  const int c = Olvasva(a, b);
  // Bytes decide between A01 and A1, so only identical names tie.
  return c != 0 ? c < 0 : a < b;
}

std::vector<uint32_t> Olvasasi_sorrendben(std::vector<uint32_t> oszlopok,
                                          const Nevlista& attributumok) {
  const auto elobb = [&](uint32_t x, uint32_t y) {
    return Olvasva_elobb(attributumok[x], attributumok[y]);
  };
  if (!std::is_sorted(oszlopok.begin(), oszlopok.end(), elobb))
    std::stable_sort(oszlopok.begin(), oszlopok.end(), elobb);
  return oszlopok;
}
