#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/magyarazat.h"

namespace {

// Columns X000..X(n-1), zero-padded so that their order is the chain's.
std::string Oszlop(uint32_t i) {
  std::string s = std::to_string(i);
  return "X" + std::string(5 - s.size(), '0') + s;
}

// The chain X0->X1->... over n columns, decomposed into the staircase of
// pairs with `parok` (else into all but the last column, and X0 with the
// last), with
// `tobbertekes` its dependencies are MVDs.
std::string Lanc(uint32_t n, bool parok, bool tobbertekes) {
  std::string s;
  if (parok) {
    for (uint32_t i = 0; i + 1 < n; ++i) {
      s += Oszlop(i) + "," + Oszlop(i + 1) + "\n";
    }
  } else {
    for (uint32_t i = 0; i + 1 < n; ++i) s += (i ? "," : "") + Oszlop(i);
    s += "\n" + Oszlop(0) + "," + Oszlop(n - 1) + "\n";
  }
  s += "\n";
  for (uint32_t i = 0; i + 1 < n; ++i) {
    s += Oszlop(i) + (tobbertekes ? "->>" : "->") + Oszlop(i + 1) + "\n";
  }
  return s;
}

// Replays equating steps on the initial tableau, as a reader of the report
// would, and compares the result with the final tableau.
bool Visszajatszva_vegso(const Magyarazat& m) {
  std::vector<Kod> racs;
  for (const Tabla::Hely& h : m.kezdo.cellak) racs.push_back(h.kod);
  const uint32_t C = m.kezdo.oszlopok;
  for (const Lepes& l : m.lepesek) {
    if (l.uj_sor_e) return false;
    for (size_t i = l.oszlop; i < racs.size(); i += C) {
      if (racs[i] == l.regi) racs[i] = l.uj;
    }
  }
  for (size_t i = 0; i < racs.size(); ++i) {
    if (racs[i] != m.vegso.cellak[i].kod) return false;
  }
  return true;
}

TEST(Lepesek, AreListedWhateverTheWidthUpToTheirLimits) {
  const struct {
    const char* nev;
    std::string be;
    std::string cel;  // an --implies goal, or the lossless question
    bool lepesekkel, racs;
  } esetek[] = {
      {"two rows, 30 columns", Lanc(30, false, false), "", true, true},
      {"two rows, 32 columns", Lanc(32, false, false), "", true, true},
      {"31 rows, 32 columns", Lanc(32, true, false), "", true, true},
      {"goal over 32 columns", Lanc(32, true, false), "X00000->X00031", true,
       true},
      {"MVD chain, 41 columns", Lanc(41, true, true), "", true, true},
      {"two rows, 200 columns", Lanc(200, false, false), "", true, true},
      {"two rows, 201 columns", Lanc(201, false, false), "", true, false},
      // 150 * 149 / 2 steps, past the step limit.
      {"150-column staircase", Lanc(150, true, false), "", false, false},
      // Two rows, past the cells kept for steps.
      {"two rows, 70000 columns", Lanc(70000, false, false), "", false, false},
  };
  for (const auto& e : esetek) {
    Magyarazat m;
    m.be.tartalom = e.be;
    std::string hiba;
    const int allapot =
        e.cel.empty() ? Magyaraz_tartalmat("in.txt", m, hiba)
                      : Kovetkezest_ker_tartalmat("in.txt", e.cel, m, hiba);
    ASSERT_EQ(allapot, 0) << e.nev << ": " << hiba;
    EXPECT_EQ(m.lepesekkel, e.lepesekkel) << e.nev;
    EXPECT_EQ(m.racs, e.racs) << e.nev;
    EXPECT_GT(m.lepesszam, 0u) << e.nev;
    EXPECT_TRUE(e.cel.empty() ? m.vesztesegmentes : m.kovetkezik) << e.nev;
    if (!m.lepesekkel) {
      EXPECT_TRUE(m.lepesek.empty()) << e.nev;
      continue;
    }
    EXPECT_EQ(m.lepesek.size(), m.lepesszam) << e.nev;
    if (!m.sort_adhat) {
      EXPECT_TRUE(Visszajatszva_vegso(m)) << e.nev;
    }
    // The report names the step that gave each a-symbol, or each agreeing
    // column of the goal.
    if (e.cel.empty()) {
      EXPECT_EQ(m.adok.size(), m.vegso.oszlopok) << e.nev;
    } else {
      EXPECT_EQ(m.kerdes.egyezok.size(), 1u) << e.nev;
      EXPECT_GT(m.kerdes.egyezok[0], 0u) << e.nev;
    }
  }
}

}  // namespace
