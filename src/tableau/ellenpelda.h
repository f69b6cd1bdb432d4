#ifndef FELBONTAS_TABLEAU_ELLENPELDA_H_
#define FELBONTAS_TABLEAU_ELLENPELDA_H_

#include <string>
#include <vector>

#include "tableau/fugges.h"
#include "tableau/tabla.h"

// Checks that the tableau, read as a relation r, is a counterexample to a
// lossless join: every dependency, functional or multivalued, holds in r,
// and no row of r is all a-symbols. (Each component's projection of its own row
// is all a-symbols, so the join of the projections holds the all-a tuple.) On
// failure `hiba` names the dependency or the row at fault.
bool Ellenpelda_e(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                  std::string& hiba);

// The loss as a textbook shows it: the relation r (a lossy final tableau),
// its projection onto each component without repeats, and the natural join
// of those projections, whose rows that r lacks are what the decomposition
// adds; the all-a row is always among them.
struct Vetuletek_illesztese {
  // Per component, its distinct rows over its columns in column order, in
  // the order r first holds them.
  std::vector<std::vector<std::vector<Kod>>> vetuletek;
  std::vector<std::vector<Kod>> sorok;  // the join's rows, where they fit
  std::vector<char> r_nelkul;           // per row: r lacks it
  uint64_t meret = 0;  // the join's rows; where past kLegtobbSzamolt, 0
  bool kifer = false;  // the join's rows are listed (kLegtobbListazott)
  static constexpr uint64_t kLegtobbListazott = 200;
  static constexpr uint64_t kLegtobbSzamolt = 100000;
};
void Vetuletek_illesztve(const Tabla& r,
                         const std::vector<std::vector<uint32_t>>& komponensek,
                         Vetuletek_illesztese& ki);

// Two rows over the columns: the a-symbol where `a1` and `a2` say, each
// row's own b-symbol elsewhere.
void Ket_sorbol(const std::vector<bool>& a1, const std::vector<bool>& a2,
                Tabla& tabla);

// The two-row relation of a dependency basis: row 1 all a-symbols, row 2
// the same except its own b-symbols on `kulonbozo`.
void Ket_soros(const std::vector<uint32_t>& kulonbozo, uint32_t oszlopok,
               Tabla& tabla);

// Checks a two-row counterexample to a lossless join: every dependency
// holds in r, and the join of r's projections onto the components holds
// the row that takes the two sides of `mvd` from row 1 and the rest from
// row 2, which r lacks.
bool Ket_soros_ellenpelda_e(
    const Tabla& r, const std::vector<Fugges>& fuggesek,
    const std::vector<std::vector<uint32_t>>& komponensek, const Fugges& mvd,
    std::string& hiba);

// The self-check's failure, with the reason that a check gave.
std::string Nem_ellenpelda(const std::string& ok);

// Whether every dependency holds in the tableau read as a relation; on
// failure `hiba` names the dependency (numbered from 1) and its rows.
bool Teljesulnek(const Tabla& tabla, const std::vector<Fugges>& fuggesek,
                 std::string& hiba);
// The same for a tableau of two rows, in time linear in the dependencies'
// size.
bool Ket_sorban_teljesulnek(const Tabla& r, const std::vector<Fugges>& fuggesek,
                            std::string& hiba);

#endif  // FELBONTAS_TABLEAU_ELLENPELDA_H_
