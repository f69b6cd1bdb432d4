/*
 * Answers one question about an input, or explains its verdict in full, and prints the result as
 * text, JSON, LaTeX or a new input file. Indul reads the command line first; the combinations it
 * cannot judge are refused here, before any file is read. The chosen query then fills one
 * Magyarazat, and the writer for the chosen format sends it to stdout through a shared function
 * that remembers failure. A query's nonzero status is passed on as the exit status, with its
 * message on stderr.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "explain/magyarazat.h"
#include "jelentes/jelentes_szoveg.h"
#include "jelentes/json_jelentes.h"
#include "jelentes/latex.h"
#include "run/foprogram.h"

namespace {

// N_ only marks the text for translation. The lookup happens in Kapcsolora_valaszol, after Indul
// has set the locale; an array initializer could not call gettext.
const char kHasznalat[] = N_("Usage: felbontas-magyaraz [OPTION]... INPUT\n");
const char kSugo[] = N_(
    "\n"
    "Explains felbontas's verdict on INPUT: prints the attributes and\n"
    "components, the initial tableau, every step of the chase, the final\n"
    "tableau, the verdict with its reason (the row that became all\n"
    "a-symbols, or the counterexample, checked), whether the decomposition\n"
    "preserves the dependencies, and the keys, a minimal cover and each\n"
    "component's normal form. \"-\" as INPUT reads standard input.\n"
    "\n"
    "Input: one component per line (A,B), an empty line, then one dependency\n"
    "per line: A,B->C for a functional one, A->>C for a multivalued one,\n"
    "*(A,B)(B,C) for a join dependency.\n"
    "Names are taken byte for byte, in UTF-8 or ISO 8859-2. Where that reads\n"
    "no input, an exercise sheet's notation is read too (R(A,B,C), AB\u2192C,\n"
    "A\u21a0B, F = {...}, \u22c8(AB,BC)), and each such reading is said.\n"
    "\n"
    "Options:\n"
    "  --implies DEP  answer instead whether the dependency DEP (A->C,\n"
    "                 A->>C or *(A,B)(B,C)) follows from INPUT's dependencies\n"
    "  --closure X    print instead X+, the attributes that X (A,B)\n"
    "                 determines, with the steps that added them\n"
    "  --normalize=FORM\n"
    "                 propose instead a decomposition of the schema (all\n"
    "                 attributes, under the dependencies) into FORM: 3nf\n"
    "                 (synthesis), bcnf or 4nf (splitting), derived step by\n"
    "                 step and checked by the chase\n"
    "  --equivalent OTHER\n"
    "                 answer instead whether the dependencies of OTHER, an\n"
    "                 input over the same attributes, and of INPUT are\n"
    "                 equivalent: each of either asked of the other's\n"
    "  --as-input     with --normalize, print only the proposal, as an input\n"
    "                 file for felbontas\n"
    "  --json         print the explanation as one JSON document\n"
    "  --latex        print the explanation as a LaTeX document (UTF-8)\n"
    "  --notation=textbook\n"
    "                 write dependencies as a sheet does (AB\u2192C, "
    "R1(A,B));\n"
    "                 --notation=tool, the default, as felbontas reads them\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "  --             end of options: the next argument is a file name\n"
    "\n"
    "Exit status: 0 when the report was printed, 1 when the input fails (the\n"
    "message says why), 2 for a wrong command line, 3 when the report fails\n"
    "its own check.\n"
    "\n"
    "The manual: man felbontas-magyaraz\n");

// Parancssor calls this as soon as it meets the option; an empty string means the value is
// accepted, anything else becomes the usage error.
std::string Jeloles_hibaja(const std::string& ertek) {
  if (ertek == "textbook" || ertek == "tool") return "";
  return Kitolt(_("--notation: '{1}' is not a notation; write textbook or "
                  "tool"),
                {ertek});
}

// Uses the parser itself as the test and drops the parsed form, so what is accepted here is
// exactly what main can parse later.
std::string Forma_hibaja(const std::string& ertek) {
  Normalforma forma;
  if (Normalformaja(ertek, forma)) return "";
  return Kitolt(_("--normalize: '{1}' is not a form; write 3nf, bcnf or 4nf"),
                {ertek});
}

}  // namespace

int main(int argc, char** argv) {
  Parancs p;
  int allapot = 0;
  // Exactly one operand is required, so p.fajlok[0] exists from here on. Each entry gives a name,
  // whether it takes a value, and an optional check of that value.
  if (Indul(argc, argv, "felbontas-magyaraz", 1, 1,
            {{"--json"},
             {"--latex"},
             {"--implies", true},
             {"--closure", true},
             {"--normalize", true, Forma_hibaja},
             {"--equivalent", true},
             {"--as-input"},
             {"--notation", true, Jeloles_hibaja}},
            kHasznalat, kSugo, p, allapot)) {
    return allapot;
  }
  // Two options that exclude each other are a usage error.
  auto egyutt = [&p](const std::string& hiba) {
    // Recasting the parsed command as a usage error gives these refusals the same hint line and
    // status 2 as the ones Parancssor finds.
    p.mit = Parancs::kHasznalat;
    p.hiba = std::string("felbontas-magyaraz: ") + hiba;
    Valasz v;
    Kapcsolora_valaszol(p, "felbontas-magyaraz", kHasznalat, kSugo, v);
    Kiir(v.hibakimenet, stderr);
    return v.allapot;
  };
  const bool json = p.kapcsolok.count("--json") > 0;
  const bool latex = p.kapcsolok.count("--latex") > 0;
  if (json && latex) {
    return egyutt(_("--json and --latex cannot be used together"));
  }
  Magyarazat m;
  std::string jelentes, hiba;
  const auto cel = p.kapcsolok.find("--implies");
  const auto lezaras = p.kapcsolok.find("--closure");
  const auto normal = p.kapcsolok.find("--normalize");
  const auto ekvivalens = p.kapcsolok.find("--equivalent");
  const bool bemenetkent = p.kapcsolok.count("--as-input") > 0;
  // Each comparison adds 0 or 1: --implies with --closure makes 2 and is refused, while none makes
  // 0 and asks for the full explanation. Repeating one option still counts once, since the map
  // holds one entry per name.
  const int kerdesek =
      (cel != p.kapcsolok.end()) + (lezaras != p.kapcsolok.end()) +
      (normal != p.kapcsolok.end()) + (ekvivalens != p.kapcsolok.end());
  if (kerdesek > 1) {
    return egyutt(
        _("only one of --implies, --closure, --normalize and "
          "--equivalent can be used"));
  }
  if (bemenetkent && normal == p.kapcsolok.end()) {
    return egyutt(_("--as-input needs --normalize"));
  }
  // The proposal is printed as bare input text, which has no JSON or LaTeX shape.
  if (bemenetkent && (json || latex)) {
    return egyutt(_("--as-input cannot be used with --json or --latex"));
  }
  const auto jeloles_kapcsolo = p.kapcsolok.find("--notation");
  const Jeloles jeloles = jeloles_kapcsolo != p.kapcsolok.end() &&
                                  jeloles_kapcsolo->second == "textbook"
                              ? Jeloles::kTankonyvi
                              : Jeloles::kSajat;
  // The starting value matters only without --normalize, where it is not used. The result of
  // Normalformaja can be ignored because Forma_hibaja has already accepted the same string.
  Normalforma forma = Normalforma::kBCNF;
  if (normal != p.kapcsolok.end()) Normalformaja(normal->second, forma);
  // At most one of the four iterators is set, so the order of the tests does not matter.
  // Ekvivalenciat_ker takes OTHER first and INPUT second, unlike the rest, which begin with INPUT.
  allapot = cel != p.kapcsolok.end()
                ? Kovetkezest_ker(p.fajlok[0], cel->second, m, hiba)
            : lezaras != p.kapcsolok.end()
                ? Lezarast_ker(p.fajlok[0], lezaras->second, m, hiba)
            : normal != p.kapcsolok.end()
                ? Normalizalast_ker(p.fajlok[0], forma, m, hiba)
            : ekvivalens != p.kapcsolok.end()
                ? Ekvivalenciat_ker(ekvivalens->second, p.fajlok[0], m, hiba)
                : Magyaraz(p.fajlok[0], m, hiba);
  // Checked before any writer runs, so a failed query puts no partial report on stdout.
  if (allapot != 0) {
    Kiir(Hibakent("felbontas-magyaraz", hiba), stderr);
    return allapot;
  }
  // JSON and LaTeX are UTF-8 in every locale; the report is the locale's.
  // A report is written as it is made.
  bool jo = true;
  // Once a write falls short, `jo` stays false and later pieces are dropped, so the output never
  // resumes after a gap.
  auto ir = [&jo](std::string_view s) {
    jo = jo && std::fwrite(s.data(), 1, s.size(), stdout) == s.size();
  };
  if (bemenetkent) {
    ir(m.javaslat_bemenet);
  } else if (json) {
    Jsonban(m, ir);
  } else if (latex) {
    // The LaTeX text is gathered whole in `jelentes` and written at once, unlike the other two
    // formats, which hand over pieces.
    Latexben(m, jelentes, jeloles);
    ir(jelentes);
  } else {
    // Each piece is converted on its own, so it must end on a character boundary: in a locale that
    // is not UTF-8, Kodolasba would keep the bytes of a split character unconverted.
    Szovegesen(
        m, [&ir](std::string_view s) { ir(Helyi_kodolasban(std::string(s))); },
        jeloles);
  }
  // Buffered output may fail only when flushed, for instance on a full disk, so success is not
  // known before fflush.
  if (!jo || std::fflush(stdout) != 0) {
    Kiir("felbontas-magyaraz: " +
             Kitolt(_("cannot write the report: {1}"), {std::strerror(errno)}) +
             "\n",
         stderr);
    return 1;
  }
  return 0;
}
