#include "run/parancssor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kozos/uzenet.h"

namespace {

std::string Leiras(const Parancs& p) {
  const char* mit[] = {"run", "help", "version", "usage"};
  std::string s = mit[p.mit];
  if (!p.kapcsolo.empty()) s += " " + p.kapcsolo;
  for (const std::string& f : p.fajlok) s += " [" + f + "]";
  if (!p.hiba.empty()) s += ": " + p.hiba;
  return s;
}

// Options count only as the first argument; "--" and "-" are file names'
// business.
TEST(Parancssor, ReadsOptionsOnlyFirst) {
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
      {{"in", "--help"}, "run [in] [--help]"},
      {{"-", "-"}, "run [-] [-]"},
      {{"--", "--help", "out"}, "run [--help] [out]"},
      {{"--", "-x"}, "usage [-x]"},
      {{"-x", "out"}, "usage: unknown option '-x'"},
      {{"--json", "in", "out"}, "usage: unknown option '--json'"},
      {{"./-x", "out"}, "run [./-x] [out]"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Leiras(Parancssor(e.argumentumok, 2)), e.vart) << e.vart;
  }
}

TEST(Parancssor, TakesTheProgramsOwnOptions) {
  const struct {
    std::vector<std::string> argumentumok;
    std::string vart;
  } esetek[] = {
      {{"--json", "in"}, "run --json [in]"},
      {{"--json", "--", "-x"}, "run --json [-x]"},
      {{"--json"}, "usage --json"},
      {{"in", "--json"}, "run [in] [--json]"},
      {{"--jsonx", "in"}, "usage: unknown option '--jsonx'"},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(Leiras(Parancssor(e.argumentumok, 1, {"--json"})), e.vart)
        << e.vart;
  }
}

}  // namespace
