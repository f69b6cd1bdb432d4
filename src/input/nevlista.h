#ifndef FELBONTAS_INPUT_NEVLISTA_H_
#define FELBONTAS_INPUT_NEVLISTA_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A name is a byte string. Names point into the input text, which outlives
// every list built from it.
using Nev = std::string_view;
using Nevlista = std::vector<Nev>;

// 0-based tableau row positions.
using Sorlista = std::vector<uint32_t>;

// Sorts into plain ascending bytewise order; repeats stay next to each other.
// The first `rendezett` names may be known to be in order already.
void Lex_Rendez(Nevlista& lista, size_t rendezett = 0);

// Position of `nev` in a sorted list without repeats, if it is there.
std::optional<uint32_t> Index(const Nevlista& rendezett, Nev nev);

#endif  // FELBONTAS_INPUT_NEVLISTA_H_
