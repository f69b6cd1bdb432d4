/*
 * Sorts name lists and finds names in them by binary search, which needs that order.
 */
#include "input/nevlista.h"

#include <algorithm>

void Lex_Rendez(Nevlista& lista, size_t rendezett) {
  const auto kozep = lista.begin() + rendezett;
  std::sort(kozep, lista.end());
  // Both halves must be in order here: A, C and B merge to A, B, C.
  std::inplace_merge(lista.begin(), kozep, lista.end());
}

std::optional<uint32_t> Index(const Nevlista& rendezett, Nev nev) {
  auto it = std::lower_bound(rendezett.begin(), rendezett.end(), nev);
  if (it == rendezett.end() || *it != nev) return std::nullopt;
  return static_cast<uint32_t>(it - rendezett.begin());
}
