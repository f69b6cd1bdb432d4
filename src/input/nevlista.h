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

// Whether `a` comes before `b` in a list meant for reading: a run of ASCII
// digits compares as the number it writes (A2 before A10), the rest byte by
// byte (City before Zip). Names that read alike so (A01, A1) keep their byte
// order. The tableau's columns stay in byte order; only lists that a reader
// reads as sets (keys, closures, a component's attributes) take this one.
bool Olvasva_elobb(Nev a, Nev b);

// The columns `oszlopok` (positions in the sorted `attributumok`) in reading
// order. Unchanged, and not copied twice, where byte order already reads so.
std::vector<uint32_t> Olvasasi_sorrendben(std::vector<uint32_t> oszlopok,
                                          const Nevlista& attributumok);

#endif  // FELBONTAS_INPUT_NEVLISTA_H_
