#ifndef FELBONTAS_JELENTES_JSON_JELENTES_H_
#define FELBONTAS_JELENTES_JSON_JELENTES_H_

#include <string>
#include <vector>

#include "explain/magyarazat.h"
#include "jelentes/szoveges.h"

// The explanation as one JSON document, in English in every locale; the
// keys are listed in felbontas-magyaraz(1). Names and lines are UTF-8 as
// Bemenet::Szoveg reads them.
// With `kivonat`, a tableau too large for grids leaves out the lists of
// components and dependencies, which only the grids and steps need: what
// the page shows of a large input.
// What the page shows in words, made by the text report's writers in the
// page's language before the (English) document is written: each step's
// sentence, and the analysis's sentences.
struct Oldal_mondatai {
  std::vector<std::string> lepesek;
  // The verdict's reason, the line after the report's verdict; and the
  // report's lines on preservation, a lost dependency's indented.
  std::string indok;
  std::vector<std::string> megorzes;
  Sema_mondatai sema;
  Komponensek_mondatai komponensek;
  std::string javaslat_cime;  // the heading of a proposal's components
  // The closure question: X+, and the report's lines on its steps.
  std::string lezart;
  std::vector<std::string> lezaras_lepesei;
  // The normalizing question: what was checked, the heading, the report's
  // lines of the derivation, the proposal's components, its chase steps.
  std::string ellenorzott, javaslat_fejlec, javaslat_lepesszama;
  std::vector<std::string> levezetes, javaslat;
  std::vector<std::string> olvasatok;  // the lines read in the sheet's notation
  Illesztes_mondatai illesztes;        // lossy: over the projections and join
  std::string bizonyitas_cime;         // the goal's proof, where it has one
  std::vector<std::string> bizonyitas;
};
// In the notation `j`.
Oldal_mondatai Oldal_mondatokban(const Magyarazat& m,
                                 Jeloles j = Jeloles::kSajat);

// With `mondatok`, the document carries them too: each step's "sentence",
// "reason_text", "preservation_text", "analysis_text" and "readings_text"
// (felbontas-magyaraz(1) does not list these keys, which are the page's).
void Jsonban(const Magyarazat& m, std::string& ki, bool kivonat = false,
             const Oldal_mondatai* mondatok = nullptr);
// The same document handed to `ir` in pieces as it is written.
void Jsonban(const Magyarazat& m, const Kiiro& ir, bool kivonat = false,
             const Oldal_mondatai* mondatok = nullptr);

// The document's "format": raised when a key changes its meaning or goes,
// so that a program reading it can tell.
constexpr int kJsonFormatum = 1;

#endif  // FELBONTAS_JELENTES_JSON_JELENTES_H_
