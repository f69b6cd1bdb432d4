#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "explain/magyarazat.h"

namespace {

// The explainer's answer to `cel` over `szoveg`: its exit status, whether it
// follows, and the message of a refusal.
struct Valasz {
  int allapot;
  bool kovetkezik;
  std::string hiba;
};

Valasz Kerdez(const std::string& szoveg, const std::string& cel) {
  Magyarazat m;
  m.be.tartalom = szoveg;
  Valasz v{0, false, ""};
  v.allapot = Kovetkezest_ker_tartalmat("in.txt", cel, m, v.hiba);
  v.kovetkezik = m.kovetkezik;
  if (v.allapot == 0 && !m.kovetkezik) {
    EXPECT_TRUE(m.ellenpelda_ellenorizve) << szoveg << cel;
  }
  return v;
}

TEST(Kovetkezmenyt_dont, AnswersTheTextbookQuestions) {
  const std::string be = "A,B,C,D\n\nA->B\nB->C\nC->>D\n";
  const struct {
    std::string cel;
    bool kovetkezik;
  } esetek[] = {
      {"A->C", true},    // transitivity
      {"A->B,C", true},  // union
      {"C->A", false},     {"B->A", false},
      {"C->>A,B", true},  // complementation of C->>D
      {"A->>D", true},    // A->C and C->>D
      {"B->>A", true},    // B->C and C->>D give B->>C,D, whose complement it is
      {"A,B->B", true},   // trivial: the right side within the left
      {"B->>A,C,D", true},  // trivial: both sides hold every attribute
      {"D->>A", false},
  };
  for (const auto& e : esetek) {
    const Valasz v = Kerdez(be, e.cel);
    EXPECT_EQ(v.allapot, 0) << e.cel << ": " << v.hiba;
    EXPECT_EQ(v.kovetkezik, e.kovetkezik) << e.cel;
  }
  // Coalescence: A->>B and C->B, with C outside B, give A->B.
  const std::string osszevonas = "A,B,C\n\nA->>B\nC->B\n";
  EXPECT_TRUE(Kerdez(osszevonas, "A->B").kovetkezik);
  EXPECT_FALSE(Kerdez("A,B,C\n\nA->>B\nB->C\n", "A->B").kovetkezik);
  // MVD transitivity: A->>B and B->>C give A->>C-B.
  EXPECT_TRUE(Kerdez("A,B,C,D\n\nA->>B\nB->>C\n", "A->>C").kovetkezik);
}

// Join dependency goals, and FD and MVD goals under inputs with JDs: the
// chase of a row for each component of the goal, or of the two rows.
TEST(Kovetkezmenyt_dont, AnswersWithJoinDependencies) {
  const struct {
    std::string be, cel;
    bool kovetkezik;
  } esetek[] = {
      {"S,P,J\n\nS->>P\n", "*(S,P)(S,J)", true},  // the MVD as its JD
      {"S,P,J\n\nS->>P\n", "*(S,P)(P,J)", false},
      {"S,P,J\n\n*(S,P)(P,J)(J,S)\n", "*(S,P)(P,J)(J,S)", true},
      {"S,P,J\n\n*(S,P)(P,J)(J,S)\n", "S->>P", false},
      {"S,P,J\n\n*(S,P)(S,J)\n", "S->>J", true},
      {"S,P,J\n\n*(S,P)(S,J)\nP->J\n", "S->J", true},  // coalescence
      {"S,P,J\n\n*(S,P)(P,J)\n", "*(S,P)(P,J)(J,S)", true},
      {"S,P,J\n\n*(S,P)(P,J)(J,S)\n", "*(S,P)(P,J)", false},
      {"S,P,J\n\n", "*(S,P,J)(S)", true},  // trivial: one component of all
      {"S,P,J\n\n", "*(S,P)(P,J)", false},
  };
  for (const auto& e : esetek) {
    const Valasz v = Kerdez(e.be, e.cel);
    EXPECT_EQ(v.allapot, 0) << e.be << e.cel << ": " << v.hiba;
    EXPECT_EQ(v.kovetkezik, e.kovetkezik) << e.be << e.cel;
  }
}

TEST(Kovetkezmenyt_dont, RefusesAGoalOfUnknownNames) {
  const struct {
    std::string cel, hiba;
  } esetek[] = {
      {"A->Q", "--implies: 'Q' does not occur in any component"},
      {"Q->>A", "--implies: 'Q' does not occur in any component"},
      {"A->>", "--implies: '' does not occur in any component"},
      {"A, Q->C", "--implies: 'Q' does not occur in any component"},
      {"AQ\xe2\x86\x92"
       "C",
       "--implies: 'AQ' does not occur in any component"},
      {"A",
       "--implies: 'A' is not a dependency; write one as A->C, A->>C or "
       "*(A,B)(B,C)"},
      {"",
       "--implies: '' is not a dependency; write one as A->C, A->>C or "
       "*(A,B)(B,C)"},
  };
  for (const auto& e : esetek) {
    const Valasz v = Kerdez("A,B,C\n\nA->B\n", e.cel);
    EXPECT_EQ(v.allapot, 1) << e.cel;
    EXPECT_EQ(v.hiba, e.hiba) << e.cel;
  }
}

using Halmaz = std::set<int>;

// X+ under FDs, the textbook way.
Halmaz Lezaras(Halmaz x, const std::vector<std::pair<Halmaz, Halmaz>>& fd) {
  for (bool novo = true; novo;) {
    novo = false;
    for (const auto& [bal, jobb] : fd) {
      if (!std::includes(x.begin(), x.end(), bal.begin(), bal.end())) continue;
      for (int a : jobb) novo = x.insert(a).second || novo;
    }
  }
  return x;
}

// The dependency basis of X under MVDs (Beeri): the blocks of U - X, split
// by every V->>W with V outside a block until none splits any more.
std::vector<Halmaz> Bazis(const Halmaz& x, int n,
                          const std::vector<std::pair<Halmaz, Halmaz>>& mvd) {
  Halmaz maradek;
  for (int a = 0; a < n; ++a) {
    if (!x.count(a)) maradek.insert(a);
  }
  std::vector<Halmaz> blokkok;
  if (!maradek.empty()) blokkok.push_back(maradek);
  for (bool vagott = true; vagott;) {
    vagott = false;
    for (const auto& [v, w] : mvd) {
      for (size_t i = 0; i < blokkok.size(); ++i) {
        Halmaz be, ki;
        bool metsz_v = false;
        for (int a : blokkok[i]) {
          metsz_v = metsz_v || v.count(a);
          (w.count(a) ? be : ki).insert(a);
        }
        if (metsz_v || be.empty() || ki.empty()) continue;
        blokkok[i] = be;
        blokkok.push_back(ki);
        vagott = true;
      }
    }
  }
  return blokkok;
}

std::string Lista(const Halmaz& h) {
  std::string s;
  for (int a : h) s += (s.empty() ? "" : ",") + std::string(1, 'A' + a);
  return s;
}

// Random goals under FDs alone against the attribute closure, and under
// MVDs alone against the dependency basis: X->>Y follows iff Y - X is a
// union of blocks.
TEST(Kovetkezmenyt_dont, AgreesWithTheClosureAndTheDependencyBasis) {
  std::mt19937 gen(1217);
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  for (const bool tobbertekes : {false, true}) {
    int igen = 0;
    const int db = 400;
    for (int i = 0; i < db; ++i) {
      const int n = szam(2, 6);
      auto halmaz = [&](int legfeljebb) {
        Halmaz h;
        for (int k = szam(1, legfeljebb); k > 0; --k) h.insert(szam(0, n - 1));
        return h;
      };
      std::vector<std::pair<Halmaz, Halmaz>> fuggesek;
      Halmaz minden;
      for (int a = 0; a < n; ++a) minden.insert(a);
      std::string szoveg = Lista(minden) + "\n\n";
      for (int k = szam(0, 5); k > 0; --k) {
        fuggesek.push_back({halmaz(2), halmaz(3)});
        szoveg += Lista(fuggesek.back().first) + (tobbertekes ? "->>" : "->") +
                  Lista(fuggesek.back().second) + "\n";
      }
      const Halmaz x = halmaz(2), y = halmaz(3);
      bool vart;
      if (tobbertekes) {
        Halmaz y_x;
        for (int a : y) {
          if (!x.count(a)) y_x.insert(a);
        }
        vart = true;
        for (const Halmaz& b : Bazis(x, n, fuggesek)) {
          const bool metsz = std::any_of(b.begin(), b.end(),
                                         [&](int a) { return y_x.count(a); });
          const bool resze = std::all_of(b.begin(), b.end(),
                                         [&](int a) { return y_x.count(a); });
          vart = vart && (!metsz || resze);
        }
      } else {
        const Halmaz lezart = Lezaras(x, fuggesek);
        vart = std::includes(lezart.begin(), lezart.end(), y.begin(), y.end());
      }
      const std::string cel =
          Lista(x) + (tobbertekes ? "->>" : "->") + Lista(y);
      const Valasz v = Kerdez(szoveg, cel);
      ASSERT_EQ(v.allapot, 0) << szoveg << cel << ": " << v.hiba;
      ASSERT_EQ(v.kovetkezik, vart) << szoveg << cel;
      igen += vart;
    }
    EXPECT_GT(igen, db / 10);
    EXPECT_LT(igen, db * 9 / 10);
  }
}

}  // namespace
