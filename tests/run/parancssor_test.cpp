/*
 * Feeds argument lists to Parancssor and compares the outcome, flattened to one line of text by
 * Leiras, with the expected line. One table uses no options of its own, the next adds three, one
 * of which takes a value, and the last test changes the environment that decides where options
 * end. Errors are part of the result, so they are compared as text like everything else.
 */
#include "run/parancssor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kozos/uzenet.h"

namespace {

std::string Leiras(const Parancs& p) {
  // Indexed by p.mit, so the words must stand in the order of its values.
  const char* mit[] = {"run", "help", "version", "usage"};
  std::string s = mit[p.mit];
  for (const auto& [nev, ertek] : p.kapcsolok) {
    // An option with an empty value prints like one without a value: `--implies=` shows as
    // `--implies`.
    s += " " + nev + (ertek.empty() ? "" : "=" + ertek);
  }
  // The brackets keep an empty operand visible, as in "run [] [out]".
  for (const std::string& f : p.fajlok) s += " [" + f + "]";
  if (!p.hiba.empty()) s += ": " + p.hiba;
  return s;
}

// felbontas: two operands, further ones ignored, no options of its own.
TEST(Parancssor, ReadsOptionsAnywhereBeforeTheirEnd) {
  const struct {
    std::vector<std::string> argumentumok;
    std::string vart;
  } esetek[] = {
      {{}, "usage: prog: missing operand"},
      {{"in"}, "usage [in]: prog: missing operand after 'in'"},
      {{"in", "out"}, "run [in] [out]"},
      {{"in", "out", "more"}, "run [in] [out] [more]"},
      {{"--help"}, "help"},
      {{"--version", "x"}, "version"},
      {{"in", "--help"}, "help"},
      {{"in", "out", "--version"}, "version"},
      {{"--vers"}, "version"},
      {{"--h", "in"}, "help"},
      {{"-", "-"}, "run [-] [-]"},
      {{"--", "--help", "out"}, "run [--help] [out]"},
      {{"in", "--", "-x"}, "run [in] [-x]"},
      {{"--", "-x"}, "usage [-x]: prog: missing operand after '-x'"},
      {{"-x", "out"}, "usage: prog: invalid option -- 'x'"},
      {{"in", "out", "-x"}, "usage: prog: invalid option -- 'x'"},
      {{"-xy", "out"}, "usage: prog: invalid option -- 'x'"},
      {{"--hep", "in", "out"}, "usage: prog: unrecognized option '--hep'"},
      {{"--json", "in", "out"}, "usage: prog: unrecognized option '--json'"},
      {{"--help=x"}, "usage: prog: option '--help' doesn't allow an argument"},
      {{"--verbose=1"}, "usage: prog: unrecognized option '--verbose=1'"},
      {{"./-x", "out"}, "run [./-x] [out]"},
      {{"", "out"}, "run [] [out]"},
  };
  // The 2 is the number of operands required; with 0 after it, a third one is accepted and kept. A
  // wrong option leaves no operands in the result, while a missing operand still lists those
  // found. --help and --version win over a missing operand.
  for (const auto& e : esetek) {
    EXPECT_EQ(Leiras(Parancssor("prog", e.argumentumok, 2, 0, {})), e.vart)
        << e.vart;
  }
}

// felbontas-magyaraz: one operand, --json, --justify and --implies DEP.
TEST(Parancssor, TakesTheProgramsOwnOptions) {
  const struct {
    std::vector<std::string> argumentumok;
    std::string vart;
  } esetek[] = {
      {{"--json", "in"}, "run --json [in]"},
      {{"in", "--json"}, "run --json [in]"},
      {{"--json", "--json", "in"}, "run --json [in]"},
      {{"--json", "--", "-x"}, "run --json [-x]"},
      {{"--json"}, "usage --json: prog: missing operand"},
      {{"--jsonx", "in"}, "usage: prog: unrecognized option '--jsonx'"},
      {{"--json=1", "in"},
       "usage: prog: option '--json' doesn't allow an argument"},
      {{"--js", "in"}, "run --json [in]"},
      {{"--j", "in"},
       "usage: prog: option '--j' is ambiguous; possibilities: '--json' "
       "'--justify'"},
      {{"--imp=A->B", "in"}, "run --implies=A->B [in]"},
      {{"--implies", "A->B", "in"}, "run --implies=A->B [in]"},
      {{"in", "--implies=A->>B", "--json"}, "run --implies=A->>B --json [in]"},
      {{"--implies", "--json", "in"}, "run --implies=--json [in]"},
      {{"--implies="}, "usage --implies: prog: missing operand"},
      {{"in", "--implies"},
       "usage: prog: option '--implies' requires an argument"},
      {{"in", "x"}, "usage [in] [x]: prog: extra operand 'x'"},
      {{"in", "--", "x"}, "usage [in] [x]: prog: extra operand 'x'"},
  };
  for (const auto& e : esetek) {
    // Here the second number is 1 and an operand too many is an error. `true` marks an option that
    // takes a value, either after '=' or as the next argument, even one that looks like an option:
    // "--implies --json in" gives --implies the value "--json". A prefix is enough if it fits one
    // option: "--js" does, "--j" fits two.
    EXPECT_EQ(
        Leiras(Parancssor("prog", e.argumentumok, 1, 1,
                          {{"--json"}, {"--justify"}, {"--implies", true}})),
        e.vart)
        << e.vart;
  }
}

// Under POSIXLY_CORRECT the options end at the first operand.
TEST(Parancssor, HonoursPosixlyCorrect) {
  // The variable belongs to the whole process, so it is set just around the one call that should
  // see it.
  setenv("POSIXLY_CORRECT", "1", 1);
  const Parancs p =
      Parancssor("prog", {"--json", "in", "--json"}, 1, 0, {{"--json"}});
  // Must come before the second call below, which expects the --json after "in" to be read as an
  // option again.
  unsetenv("POSIXLY_CORRECT");
  EXPECT_EQ(Leiras(p), "run --json [in] [--json]");
  EXPECT_EQ(Leiras(Parancssor("prog", {"in", "--json"}, 1, 0, {{"--json"}})),
            "run --json [in]");
}

}  // namespace
