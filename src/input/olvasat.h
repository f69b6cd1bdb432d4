#ifndef FELBONTAS_INPUT_OLVASAT_H_
#define FELBONTAS_INPUT_OLVASAT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/nevlista.h"

// The exercise as a sheet writes it: R(A,B,C), AB→C, A↠B, F = {…},
// ⋈(AB,BC). A line that the tool's own notation refuses is written anew in
// that notation, and the new text is read as any line is; each such reading
// is said.

// What a reading took a line for; a line may need several.
enum Olvasat_fajta : unsigned {
  kNyilak = 1,         // → for ->, ↠ and →→ for ->>
  kNevesitett = 2,     // R(A,B,C): the component A,B,C, named R
  kOsszeirt = 4,       // AB for A,B where every name is one character
  kSzokozok = 8,       // A, B -> {C}: spaces and braces round names
  kLista = 16,         // F = {AB→C, C→D}: one dependency an item
  kIllesztesi = 32,    // ⋈(AB,BC) or *(AB,BC) for *(A,B)(B,C)
  kSema = 64,          // R(A,B,C,D) alone, or above its components
  kSema_felette = 128  // the schema above its components, not one of them
};

struct Olvasat {
  size_t sor = 0;       // 1-based line of the input; 0 for `hely`
  std::string hely;     // a command-line option, where sor is 0
  unsigned fajtak = 0;  // Olvasat_fajta bits
  std::string eredeti;  // as written, UTF-8
  std::string olvasva;  // in the tool's notation, UTF-8
  std::string nev;      // a named component's or schema's name
  // "line 4: read 'AC' as A,C (the schema's names are single letters)", in
  // the locale's language or in English; "FILE:4: read ..." with `fajlnev`.
  std::string Szoveg(const std::string& fajlnev = "") const;
  std::string Angolul() const;
  // The kinds' words, as the JSON names them: "arrows", "letters", ...
  std::vector<std::string> Fajtak() const;
};

// The readings a warning names: the first of each kind, in input order.
std::vector<const Olvasat*> Fajtankent_elso(const std::vector<Olvasat>& o);

// `szoveg` with the sheet's arrows (→, ↠, →→) and a leading ⋈ in the
// tool's notation, where the input is UTF-8; kNyilak or kIllesztesi in
// `fajtak` for each found.
std::string Nyilakat_atir(std::string_view szoveg, bool utf8, unsigned& fajtak);

// Whether each attribute is one character: a code point where `utf8`,
// else a byte.
bool Egybetus(const Nevlista& attributumok, bool utf8);

// `szoveg` cut into its characters, as Egybetus counts them.
std::vector<std::string_view> Betuk(std::string_view szoveg, bool utf8);

// A component line in the sheet's notation: R(A,B,C), R1 = (A, B), {A,B},
// A, B. False when the line has no other reading than its own. Otherwise
// `ki` holds its names separated by commas, `nev` its name if it has one.
bool Komponenst_atir(std::string_view sor, std::string& ki, std::string& nev,
                     unsigned& fajtak);

// A list of attributes in the sheet's notation (A, B; {A,B}; AB where every
// attribute is one character, `egybetus`): its names separated by commas,
// or false when it has no other reading.
bool Halmazt_atir(std::string_view szoveg, const Nevlista& attributumok,
                  bool egybetus, bool utf8, std::string& ki, unsigned& fajtak);

enum class Atiras { kNincs, kKesz, kKetertelmu };

// A dependency text in the sheet's notation as dependencies in the tool's:
// AB→C, A, B -> {C}, ⋈(AB,BC,CA), and F = {AB→C, C→D} with one dependency
// an item. A name that is an attribute as written is kept; others lose
// their spaces and braces, and are cut into characters where `egybetus`.
// kNincs when nothing is read otherwise; kKetertelmu when a list's items
// can be told apart two ways, with the two readings in `ketfele`, each as its
// dependencies separated by "; ".
Atiras Fuggest_atir(std::string_view szoveg, const Nevlista& attributumok,
                    bool egybetus, bool utf8, std::vector<std::string>& ki,
                    unsigned& fajtak, std::string ketfele[2]);

// Whether a dependency line opens a list, F = {…, whose closing brace is on
// a later line.
bool Lista_nyitva(std::string_view sor);
// How many more braces the line opens than it closes.
int Zarojel_merleg(std::string_view sor);

#endif  // FELBONTAS_INPUT_OLVASAT_H_
