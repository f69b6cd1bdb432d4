/*
 * Runs the decision tool: Indul answers help, version and usage errors itself, and otherwise
 * Futtat does the whole job on the first two operands. Both of Futtat's texts are printed here, on
 * stderr, so that stdout carries nothing but the result when OUTPUT is "-".
 */
#include <cstdio>
#include <string>

#include "run/foprogram.h"
#include "run/futtatas.h"

namespace {

// Only marked for translation; Kapcsolora_valaszol looks it up once the locale is set.
const char kHasznalat[] = N_("Usage: felbontas [OPTION]... INPUT OUTPUT\n");
const char kSugo[] = N_(
    "\n"
    "Decides with the tableau (chase) test whether the decomposition in INPUT\n"
    "is lossless-join under its functional and multivalued dependencies, and\n"
    "writes OUTPUT: the input, line by line, then the verdict line,\n"
    "\"vesztes\xc3\xa9gmentes\" (lossless) or \"nem vesztes\xc3\xa9gmentes\". "
    "OUTPUT is replaced\n"
    "whole or not at all. \"-\" as INPUT reads standard input, and as OUTPUT\n"
    "writes standard output.\n"
    "\n"
    "Input: one component per line (A,B), an empty line, then one dependency\n"
    "per line: A,B->C for a functional one, A->>C for a multivalued one,\n"
    "*(A,B)(B,C) for a join dependency.\n"
    "Names are taken byte for byte, in UTF-8 or ISO 8859-2. Where that reads\n"
    "no input, an exercise sheet's notation is read too (R(A,B,C), AB\u2192C,\n"
    "A\u21a0B, F = {...}, \u22c8(AB,BC)); each kind of reading is said once "
    "on\n"
    "standard error.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: the next arguments are file names\n"
    "\n"
    "Exit status: 0 when the verdict was written, 1 when the input or the\n"
    "output fails (the message says why), 2 for a wrong command line.\n"
    "\n"
    "felbontas-magyaraz INPUT explains the verdict. The manual: man "
    "felbontas\n");

}  // namespace

int main(int argc, char** argv) {
  Parancs p;
  int allapot = 0;
  // Operands past the second are ignored, as they always have been.
  if (Indul(argc, argv, "felbontas", 2, 0, {}, kHasznalat, kSugo, p, allapot)) {
    // The answer is already printed; the status is 1 if writing it to stdout failed.
    return allapot;
  }
  std::string hiba, figyelmeztetes;
  // Indul has made sure of at least two operands, so both indexes are valid.
  allapot = Futtat(p.fajlok[0], p.fajlok[1], hiba, figyelmeztetes);
  // Reading notes are printed whether or not the run succeeded, ahead of its error, and do not
  // change the exit status.
  if (!figyelmeztetes.empty()) {
    Kiir(Hibakent("felbontas", figyelmeztetes), stderr);
  }
  if (allapot != 0) Kiir(Hibakent("felbontas", hiba), stderr);
  return allapot;
}
