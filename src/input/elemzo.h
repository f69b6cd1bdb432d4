#ifndef FELBONTAS_INPUT_ELEMZO_H_
#define FELBONTAS_INPUT_ELEMZO_H_

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "input/funkc_fugg.h"
#include "input/kodolas.h"
#include "input/nevlista.h"
#include "input/olvasat.h"

// What the parser reads from the two sections of the input.
struct Bemenet {
  std::vector<Nevlista> Felbontas;  // the components, in input order
  std::vector<std::string_view> komponens_sorok;  // their lines, as read
  Nevlista Attributumok;                          // every name once, sorted
  Funkc_Fugg Fuggesek;
  std::vector<std::string_view> fugges_sorok;  // each dependency's line text
  std::vector<size_t> fugges_sorszamok;        // and its 1-based line number
  // A named component's name, R1 for R1(A,B), else empty; empty where no
  // component is named.
  std::vector<std::string> komponens_nevek;
  // The lines read in the sheet's notation, and their text in the tool's,
  // which the lines and names above may point into.
  std::vector<Olvasat> olvasatok;
  std::deque<std::string> atirt;
  // Whether every attribute is one character (Egybetus).
  bool egybetus = false;
  // Whether the whole input is valid UTF-8. It is read as UTF-8 if so and
  // as ISO 8859-2 otherwise, the same way for every name and line.
  bool utf8 = true;

  // Input text, a name or a line, as every rendering shows it.
  std::string Szoveg(std::string_view s) const { return Utf8_kent(s, utf8); }
  // Component r's name as written, or empty.
  std::string Komponens_neve(size_t r) const {
    return r < komponens_nevek.size() ? Szoveg(komponens_nevek[r]) : "";
  }
};

// The largest tableau the chase takes on: 12 bytes a cell, 3 GB in all.
constexpr uint64_t kLegtobbCella = uint64_t{1} << 28;

// Whether the input's tableau would have more than kLegtobbCella cells.
// Elemez refuses such an input, unless it has MVDs and no JD: implication
// may decide it with no tableau, and the chase refuses it where it cannot,
// with Tabla_meret_hiba.
bool Tul_nagy_tabla(const Bemenet& be);
std::string Tabla_meret_hiba(const Bemenet& be, const std::string& fajlnev);

// The names that no component holds that a refusal lists.
constexpr size_t kLegtobbIsmeretlen = 20;

// Reads both sections from `sorok` into `be`. A dependency whose first
// right-hand name starts with '>' and names no attribute is multivalued: that
// name without its '>' is its first right-hand name. Refuses dependency
// names that occur in no component, with "FILE:LINE: 'NAME' ..." in `hiba`
// for each (NAME as UTF-8, read as Bemenet::Szoveg reads it), one line and
// its hint for each of the first kLegtobbIsmeretlen, a tableau larger
// than kLegtobbCella cells (see Tul_nagy_tabla), and UTF-16 text (a byte-order
// mark FF FE or FE FF). A UTF-8 byte-order mark at the start is skipped.
// Without `fajlnev` the messages start with the line number.
// An input that this refuses for names that no component holds is read
// once more in the sheet's notation (olvasat.h): its component lines anew,
// then each dependency line that the tool's notation refuses; where that
// leaves names unknown, the components' names cut into characters. Each
// such line is in `be.olvasatok`.
bool Elemez(const std::vector<std::string_view>& sorok,
            const std::string& fajlnev, Bemenet& be, std::string& hiba);

// Reads one dependency line over the sorted `attributumok`, as Elemez
// reads each: its two sides, and whether it is multivalued. False, with the
// first name that is no attribute in `ismeretlen`, when there is one.
bool Fuggest_olvas(std::string_view sor, const Nevlista& attributumok,
                   Nevlista& bal, Nevlista& jobb, bool& tobbertekes,
                   Nev& ismeretlen);

// Whether a dependency line reads in the tool's own notation over the
// sorted `attr`, or fails there for another reason than a name that is no
// attribute.
bool Olvashato(std::string_view sor, const Nevlista& attr);

// Whether a line has the shape of a join dependency: '*(' at the start, ')'
// at the end, and no arrow. It is one when its reading as another
// dependency names a name that is no attribute.
bool Illesztesi_alaku(std::string_view sor);

// The components of the join dependency `sor`: the groups between '*(' and
// the last ')', separated by ')(', each split into names as a component
// line is. False, with `ismeretlen` set to the first name that is no
// attribute, or with `ures` for an empty group.
bool Illesztesit_olvas(std::string_view sor, const Nevlista& attributumok,
                       std::vector<Nevlista>& osszetevok, Nev& ismeretlen,
                       bool& ures);

// The attributes that no component of a join dependency holds, as UTF-8
// names separated by commas; empty when they hold every attribute.
std::string Hianyzo_nevek(const Bemenet& be,
                          const std::vector<Nevlista>& osszetevok);

// "WHERE: 'NAME' does not occur in any component".
std::string Ismeretlen_nev(const std::string& hely, const std::string& nev);

#endif  // FELBONTAS_INPUT_ELEMZO_H_
