#include "run/parancssor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kozos/uzenet.h"

namespace {

std::string Leiras(const Parancs& p) {
  const char* mit[] = {"run", "help", "version", "usage"};
  std::string s = mit[p.mit];
  for (const auto& [nev, ertek] : p.kapcsolok) {
    s += " " + nev + (ertek.empty() ? "" : "=" + ertek);
  }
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
      {{}, "usage"},
      {{"in"}, "usage [in]"},
      {{"in", "out"}, "run [in] [out]"},
      {{"in", "out", "more"}, "run [in] [out] [more]"},
      {{"--help"}, "help"},
      {{"--version", "x"}, "version"},
      {{"in", "--help"}, "help [in]"},
      {{"in", "out", "--version"}, "version [in] [out]"},
      {{"-", "-"}, "run [-] [-]"},
      {{"--", "--help", "out"}, "run [--help] [out]"},
      {{"in", "--", "-x"}, "run [in] [-x]"},
      {{"--", "-x"}, "usage [-x]"},
      {{"-x", "out"}, "usage: invalid option -- 'x'"},
      {{"in", "out", "-x"}, "usage [in] [out]: invalid option -- 'x'"},
      {{"--hep", "in", "out"}, "usage: unrecognized option '--hep'"},
      {{"--json", "in", "out"}, "usage: unrecognized option '--json'"},
      {{"--help=x"}, "usage: unrecognized option '--help=x'"},
      {{"./-x", "out"}, "run [./-x] [out]"},
      {{"", "out"}, "run [] [out]"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Leiras(Parancssor(e.argumentumok, 2, 0, {})), e.vart) << e.vart;
  }
}

// felbontas-magyaraz: one operand, --json and --implies DEP.
TEST(Parancssor, TakesTheProgramsOwnOptions) {
  const struct {
    std::vector<std::string> argumentumok;
    std::string vart;
  } esetek[] = {
      {{"--json", "in"}, "run --json [in]"},
      {{"in", "--json"}, "run --json [in]"},
      {{"--json", "--json", "in"}, "run --json [in]"},
      {{"--json", "--", "-x"}, "run --json [-x]"},
      {{"--json"}, "usage --json"},
      {{"--jsonx", "in"}, "usage: unrecognized option '--jsonx'"},
      {{"--json=1", "in"}, "usage: option '--json' doesn't allow an argument"},
      {{"--implies", "A->B", "in"}, "run --implies=A->B [in]"},
      {{"in", "--implies=A->>B", "--json"}, "run --implies=A->>B --json [in]"},
      {{"--implies", "--json", "in"}, "run --implies=--json [in]"},
      {{"in", "--implies"},
       "usage [in]: option '--implies' requires an argument"},
      {{"in", "x"}, "usage [in] [x]: extra operand 'x'"},
      {{"in", "--", "x"}, "usage [in] [x]: extra operand 'x'"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Leiras(Parancssor(e.argumentumok, 1, 1,
                                {{"--json"}, {"--implies", true}})),
              e.vart)
        << e.vart;
  }
}

}  // namespace
