#ifndef FELBONTAS_JELENTES_SZOVEGES_H_
#define FELBONTAS_JELENTES_SZOVEGES_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "explain/magyarazat.h"
#include "jelentes/iras.h"

// The pieces of felbontas-magyaraz's text reports (the whole report is
// jelentes_szoveg.h's).

// One step as a sentence: 'B->C: rows 1, 2 agree on B; C: b1_3 -> a__3'.
std::string Lepes_mondat(const Magyarazat& m, const Lepes& l, const Iras& ir);

// The goal of an implication question, as given or in the sheet's
// notation.
std::string Kerdes_szovege(const Magyarazat& m, const Iras& ir);
// The report of an implication question (Feladat::kKovetkezmeny).
void Kerdes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir);

// The pieces both reports are made of.
std::string Szam(uint64_t n);
// Column names, comma-separated.
std::string Nevek(const std::vector<uint32_t>& oszlopok, const Bemenet& be,
                  const Iras& ir);
// Columns of these widths, `cimke` the row label's, cut into runs [tol, ig)
// whose line stays within `sorhossz`.
std::vector<std::pair<uint32_t, uint32_t>> Oszlopcsoportok(
    const std::vector<size_t>& szeles, size_t cimke, size_t sorhossz);
// A tableau as a grid of padded symbols under the attribute names.
void Racs(const Tabla& t, const Bemenet& be, std::string& ki);
// The input's slips, if any, under "Hints:", then the lines read in the
// sheet's notation.
void Tippek_szovegesen(const Magyarazat& m, std::string& ki);
// The input's readings and the question's, in that order.
std::vector<const Olvasat*> Olvasatok(const Magyarazat& m);
// Component r's line as the reports list it: "R1 = A,B" where it is
// named; R1(A,B) in the sheet's notation.
std::string Komponens_sora(const Bemenet& be, size_t r, const Iras& ir);
// The arrow of an FD or an MVD.
std::string Nyil(const Iras& ir, bool mvd);
// Dependency d as read (A,B->C), or in the sheet's notation (AB→C).
std::string Fugges_sora(const Bemenet& be, size_t d, const Iras& ir);
// A dependency of these names, or the join dependency of `osszetevok`
// where it has any, in the sheet's notation.
std::string Fugges_irva(const Nevlista& bal, const Nevlista& jobb, bool mvd,
                        const std::vector<Nevlista>& osszetevok,
                        const Bemenet& be, const Iras& ir);
// The attributes, numbered.
void Attributumok(const Bemenet& be, std::string& ki);
// The dependencies, numbered, the multivalued ones marked.
void Fuggosegek(const Magyarazat& m, std::string& ki, const Iras& ir);
// The dependencies, the initial tableau, the steps and the final tableau.
void Lancolas(const Magyarazat& m, std::string& ki, const Iras& ir);
// Row `tiszta_sor` holds only a-symbols: where each came from.
void Tiszta_sor_indoka(const Magyarazat& m, std::string& ki, const Iras& ir);
// The verdict line and its reason: the all-a row or the counterexample.
void Itelet(const Magyarazat& m, std::string& ki, const Iras& ir);
// Whether the decomposition preserves the functional dependencies.
void Megorzes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir);
// As Nevek, the first kLegtobbOszlop of them and the count of the rest.
std::string Nevek_roviden(const std::vector<uint32_t>& oszlopok,
                          const Bemenet& be, const Iras& ir);
// A left side as Nevek_roviden writes it; an empty one as the empty-set
// sign.
std::string Bal_oldal(const std::vector<uint32_t>& oszlopok, const Bemenet& be,
                      const Iras& ir);
// X->>Y with its sides in column order; an empty X as the empty-set sign.
std::string Mvd_szoveg(const Fugges& f, const Bemenet& be, const Iras& ir);
// The columns of both sides of a dependency, in column order.
std::string Ket_oldal(const Fugges& f, const Bemenet& be, const Iras& ir);
// In place of the tableaux and steps, when implication decided.
std::string Elmelet_bevezetese(const Magyarazat& m);
// Lossy, with its grids: the sentences over r's projections and their
// join, and the report's part, the rows r lacks marked.
struct Illesztes_mondatai {
  std::string bevezeto;                // "The loss: ..."
  std::vector<std::string> vetuletek;  // "Projection onto R1 = {A,B}:"
  std::string illesztes;               // "Their join: 4 rows, ..."
};
Illesztes_mondatai Illesztes_mondatokban(const Magyarazat& m, const Iras& ir);
// A component's columns, each once, in column order.
std::vector<uint32_t> Komponens_oszlopai(const Bemenet& be, size_t i);
void Illesztes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir);
// The two-row counterexample of implication, as a grid, when there is one
// to draw.
void Ket_soros_racs(const Magyarazat& m, std::string& ki);
// The report of the closure question (Feladat::kLezaras), and its
// pieces.
void Lezaras_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir);
std::string Lezaras_cime(const Magyarazat& m);
void Lezaras_lepesei(const Magyarazat& m, std::string& ki, const Iras& ir);
void Lezaras_eredmenye(const Magyarazat& m, std::string& ki, const Iras& ir);
// The analysis's sentences, each written once in the writer's style, for
// the text report and the handout to lay out.
struct Sema_mondatai {
  std::string nem_elemzett;  // why it is not analysed; then nothing below
  std::string kulcsok_cime;  // "Keys: ", "Keys (the first 1000; ...): "
  std::string kulcsok;       // "{A,C}, {B,C}"
  // "Keys, step by step:", its lines, and the candidates tried.
  std::string kulcs_lepesei_cime;
  std::vector<std::string> kulcs_lepesei;
  std::vector<std::string> kulcs_probai;
  // "Minimal cover, step by step:", with MVDs the FDs the steps start
  // from, and one sentence a step; empty where there is no step.
  std::string fedes_lepesei_cime;
  std::string fedes_kezdete;
  std::vector<std::string> fedes_lepesei;
  std::string fedes_cime;          // "Minimal cover:"
  std::vector<std::string> fedes;  // one FD each; "none" alone if empty
  std::string mvdk_cime;           // with MVDs, "...as given:"
  std::vector<std::string> mvdk;
};
Sema_mondatai Sema_mondatokban(const Magyarazat& m, const Iras& ir);
struct Komponens_mondatai {
  std::string jel;           // "R1"
  std::string halmaz;        // "{A,B}"
  std::string egyenlo;       // " = " between them; none for R1(A,B)
  std::string nem_elemzett;  // past the width analysed; then nothing below
  std::string vetulet;       // "Projected dependencies: ..."
  std::string kulcsok;       // "Keys: {A}"
  std::string forma_cime;    // "Normal form: {1}", with its place kept
  std::string forma;         // "BCNF"
  std::string sertes;        // the violation of the next form up, or empty
};
struct Komponensek_mondatai {
  std::string nem_elemzett;  // too many components; then nothing below
  std::vector<Komponens_mondatai> komponensek;
  std::vector<std::string> zaras;  // what they come to
};
Komponensek_mondatai Komponensek_mondatokban(const Magyarazat& m,
                                             const Iras& ir);
// Keys, the minimal cover and each component's normal form.
void Elemzes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir);
// The schema's keys, minimal cover and MVDs; false when not analysed.
bool Sema_elemzese(const Magyarazat& m, std::string& ki, const Iras& ir);
// Each component's projected FDs, keys and normal form.
void Komponensek_elemzese(const Magyarazat& m, std::string& ki, const Iras& ir);
// "BCNF"; a set of columns as Nevek writes it.
std::string Forma(Normalforma f);
std::string Halmaz_nevei(Halmaz h, const Bemenet& be, const Iras& ir);
// The report of --normalize (Feladat::kNormalizalas), and its pieces:
// the derivation, the proposal, and its check.
void Normalizalas_szovegesen(const Magyarazat& m, std::string& ki,
                             const Iras& ir);
std::string Normalizalas_cime(const Magyarazat& m);
void Levezetes(const Magyarazat& m, std::string& ki, const Iras& ir);
void Javaslat_ellenorzese(const Magyarazat& m, std::string& ki, const Iras& ir);
// The check's pieces: the proposal's verdict, steps and preservation; the
// heading of its components' analysis; and what was checked.
void Javaslat_itelete(const Magyarazat& m, std::string& ki, const Iras& ir);
std::string Javaslat_komponenseinek_cime(const Iras& ir);
std::string Javaslat_lepesszama(const Magyarazat& m, const Iras& ir);
std::string Javaslat_ellenorzott(const Magyarazat& m, const Iras& ir);
// The goal's proof by Armstrong's axioms, a line each ("3. A,C->B,C
// (augmentation of 1 by C)"), under its title; empty where there is none.
std::string Bizonyitas_cime(const Iras& ir);
std::vector<std::string> Bizonyitas_sorai(const Magyarazat& m, const Iras& ir);
// --equivalent's sentences: each dependency of either input with whether
// it follows from the other's, its proof or reason, and where it does not
// the relation that refutes it.
struct Ekvivalencia_mondatai {
  struct Resz {
    std::string fejlec;              // "A->C: follows."
    std::vector<std::string> sorok;  // the proof's lines, or the reason
    const Tabla* ellenpelda = nullptr;
  };
  std::string cim, itelet;
  std::string elso_cim, masodik_cim;  // the other's, then this input's
  std::vector<Resz> elso, masodik;
};
Ekvivalencia_mondatai Ekvivalencia_mondatokban(const Magyarazat& m,
                                               const Iras& ir);
void Ekvivalencia_szovegesen(const Magyarazat& m, std::string& ki,
                             const Iras& ir);
// An implication question's verdict line and its reason.
void Kerdes_valasza(const Magyarazat& m, std::string& ki, const Iras& ir);

#endif  // FELBONTAS_JELENTES_SZOVEGES_H_
