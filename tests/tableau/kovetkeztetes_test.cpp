#include "tableau/kovetkeztetes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "seged.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/illesztesi_fa.h"
#include "tableau/referencia.h"
#include "tableau/veletlen.h"

namespace {

// The goal line over the input's columns, as the explainer reads it.
Fugges Cel(const Bemenet& be, const std::string& sor) {
  Funkc_Fugg f;
  Nevlista bal, jobb;
  bool tobbertekes = false;
  Nev ismeretlen;
  EXPECT_TRUE(
      Fuggest_olvas(sor, be.Attributumok, bal, jobb, tobbertekes, ismeretlen))
      << sor;
  f.Bal = {bal};
  f.Jobb = {jobb};
  f.Tobbertekes = {tobbertekes};
  return Oszlopokra(be.Attributumok, f)[0];
}

// A goal that does not follow has its two-row counterexample: it satisfies
// every dependency and breaks the goal.
void Ellenpeldat_ellenoriz(const Bemenet& be, const std::vector<Fugges>& f,
                           const Fugges& cel,
                           const std::vector<uint32_t>& kulonbozo,
                           const std::string& cimke) {
  Tabla r;
  Ket_soros(kulonbozo, be.Attributumok.size(), r);
  std::string hiba;
  EXPECT_TRUE(Teljesulnek(r, f, hiba)) << cimke << ": " << hiba;
  EXPECT_FALSE(Teljesulnek(r, {cel}, hiba)) << cimke;
}

TEST(Kovetkeztetes, AnswersTheTextbookQuestions) {
  const struct {
    std::string be, cel;
    bool kovetkezik;
  } esetek[] = {
      {"A,B,C,D\n\nA->B\nB->C\nC->>D\n", "A->C", true},
      {"A,B,C,D\n\nA->B\nB->C\nC->>D\n", "A->>D", true},
      {"A,B,C,D\n\nA->B\nB->C\nC->>D\n", "B->>A", true},
      {"A,B,C,D\n\nA->B\nB->C\nC->>D\n", "C->A", false},
      {"A,B,C,D\n\nA->B\nB->C\nC->>D\n", "D->>A", false},
      // Coalescence: A->>B and C->B, C outside B, give A->B; not with
      // B->C.
      {"A,B,C\n\nA->>B\nC->B\n", "A->B", true},
      {"A,B,C\n\nA->>B\nB->C\n", "A->B", false},
      // MVD transitivity and its FD twin.
      {"A,B,C,D\n\nA->>B\nB->>C\n", "A->>C", true},
      {"A,B,C,D\n\nA->B\nB->>C\n", "A->>C", true},
      // An FD follows that no FD chain gives; an MVD does not give an FD.
      {"A,B,C,D\n\nA->>B,C\nD->B\n", "A->B", true},
      {"A,B,C,D\n\nA->>B,C\nD->B\n", "A->C", false},
      {"A,B,C\n\nA->>B\n", "A->B", false},
      // Trivial goals, and a trivial dependency that gives nothing.
      {"A,B,C\n\nA->>A\n", "A,B->B", true},
      {"A,B,C\n\nA->>A\n", "A->>B,C", true},
      {"A,B,C\n\nA->>A\n", "A->>B", false},
      // The 18 MVDs whose two-row chase has 2^19 rows.
      {"A,B0,B1,B2,B3,B4,B5,B6,B7,B8,B9,B10,B11,B12,B13,B14,B15,B16,B17,C\n\n"
       "A->>B0\nA->>B1\nA->>B2\nA->>B3\nA->>B4\nA->>B5\nA->>B6\nA->>B7\n"
       "A->>B8\nA->>B9\nA->>B10\nA->>B11\nA->>B12\nA->>B13\nA->>B14\n"
       "A->>B15\nA->>B16\nA->>B17\n",
       "A->C", false},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.be);
    ASSERT_TRUE(ez->ok) << ez->hiba;
    const auto f = Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek);
    const Fugges cel = Cel(ez->be, e.cel);
    std::vector<uint32_t> kulonbozo;
    const bool kapott =
        Kovetkeztetes(ez->be.Attributumok.size(), f).Kovetkezik(cel, kulonbozo);
    EXPECT_EQ(kapott, e.kovetkezik) << e.be << e.cel;
    if (!kapott) Ellenpeldat_ellenoriz(ez->be, f, cel, kulonbozo, e.cel);
  }
}

// Random goals on random mixed inputs against the naive two-row chase, with
// every counterexample checked. The larger sizes split blocks many times,
// so that the worklist meets blocks that have already been split.
TEST(Kovetkeztetes, AgreesWithTheNaiveTwoRowChase) {
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{5, 3, 5, 6, 2, 3, false, 50}, 3000},
      {{8, 3, 8, 12, 2, 4, true, 60}, 300},
      {{9, 2, 9, 16, 3, 5, true, 80}, 60},
  };
  std::mt19937 gen(171226);
  for (const auto& e : esetek) {
    int igen = 0, db = 0;
    for (int i = 0; i < e.db; ++i) {
      const Bontas b = Veletlen(gen, e.meretek);
      auto ez = Elemez_szoveg(Szoveg(b, b.fuggesek.size()));
      ASSERT_TRUE(ez->ok) << ez->hiba;
      const Bemenet& be = ez->be;
      const uint32_t n = be.Attributumok.size();
      const auto f = Oszlopokra(be.Attributumok, be.Fuggesek);
      const Kovetkeztetes kov(n, f);
      for (int k = 0; k < 4; ++k) {
        Fugges cel;
        cel.tobbertekes = k % 2 == 1;
        std::vector<size_t> x, y;
        for (uint32_t p = 0; p < n; ++p) {
          const int dobas = std::uniform_int_distribution<int>(0, 5)(gen);
          if (dobas == 0) cel.bal.push_back(p), x.push_back(p);
          if (dobas >= 4) cel.jobb.push_back(p), y.push_back(p);
        }
        if (cel.jobb.empty()) continue;
        const std::string cimke = Szoveg(b, b.fuggesek.size()) + "goal " +
                                  Lista(std::vector<int>(x.begin(), x.end())) +
                                  (cel.tobbertekes ? "->>" : "->") +
                                  Lista(std::vector<int>(y.begin(), y.end()));
        std::vector<uint32_t> kulonbozo;
        const bool kapott = kov.Kovetkezik(cel, kulonbozo);
        ASSERT_EQ(kapott, Referencia_kovetkezik(be, x, y, cel.tobbertekes))
            << cimke;
        if (!kapott) Ellenpeldat_ellenoriz(be, f, cel, kulonbozo, cimke);
        igen += kapott;
        ++db;
      }
    }
    EXPECT_GT(igen, db / 10) << e.meretek.nevek;
    EXPECT_LT(igen, db * 9 / 10) << e.meretek.nevek;
  }
}

TEST(Illesztesi_fa, TellsAcyclicFromCyclic) {
  const struct {
    std::vector<std::vector<uint32_t>> komponensek;
    bool aciklikus;
  } esetek[] = {
      {{{0, 1}, {1, 2}, {2, 3}}, true},             // a chain
      {{{0, 1}, {0, 2}, {0, 3}}, true},             // a star
      {{{0, 1}, {1, 2}, {2, 0}}, false},            // the triangle
      {{{0, 1}, {1, 2}, {2, 0}, {0, 1, 2}}, true},  // covered by an edge
      {{{0, 1}, {1, 2}, {2, 3}, {3, 0}}, false},    // a square
      {{{0, 1, 2}, {1, 2, 3}, {2, 3, 0}, {3, 0, 1}}, false},
      {{{0}, {0}, {0}, {1}}, true},  // repeats, no overlap
      {{{0, 1}, {1, 0}}, true},
      {{{0}}, true},
  };
  for (const auto& e : esetek) {
    std::vector<Fugges> mvdk;
    uint32_t n = 0;
    for (const auto& k : e.komponensek) {
      for (uint32_t p : k) n = std::max(n, p + 1);
    }
    EXPECT_EQ(Illesztesi_fa(n, e.komponensek, 1 << 20, mvdk), e.aciklikus)
        << Lista(std::vector<int>(e.komponensek[0].begin(),
                                  e.komponensek[0].end()))
        << " and " << e.komponensek.size() - 1 << " more";
    if (e.aciklikus) {
      EXPECT_EQ(mvdk.size(), e.komponensek.size() - 1);
    }
  }
}

// A star of k components A,Bi hangs each below one that is left to the end:
// its MVDs are as large as its components, where a path of k edges would
// make them k^2 in all, past a budget linear in k.
TEST(Illesztesi_fa, KeepsAStarWithinItsSize) {
  for (uint32_t k : {3u, 100u, 20000u}) {
    std::vector<std::vector<uint32_t>> komponensek;
    for (uint32_t i = 1; i <= k; ++i) komponensek.push_back({0, i});
    std::vector<Fugges> mvdk;
    ASSERT_TRUE(Illesztesi_fa(k + 1, komponensek, 64 * k, mvdk)) << k;
    size_t osszes = 0;
    for (const Fugges& f : mvdk) osszes += f.bal.size() + f.jobb.size();
    EXPECT_EQ(mvdk.size(), k - 1) << k;
    EXPECT_LE(osszes, 4 * size_t{k}) << k;
  }
}

// Implication's verdict on random decompositions, acyclic and cyclic,
// against the naive chase: where it decides, it agrees, and a lossy one's
// two rows are a counterexample. Decompositions are drawn as chains and
// stars grown at random (acyclic) and as random sets (mostly cyclic).
TEST(Elmeletbol_dont, AgreesWithTheNaiveChase) {
  std::mt19937 gen(1712);
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  int dontott[2][2] = {{0, 0}, {0, 0}};  // [acyclic][lossless]
  for (int i = 0; i < 4000; ++i) {
    Bontas b = Veletlen(gen, {6, 5, 3, 6, 2, 3, false, 70});
    if (i % 2 == 0) {
      // A tree: each component shares part of an earlier one.
      b.komponensek.assign(1, {szam(0, 5), szam(0, 5)});
      for (int k = szam(1, 4); k > 0; --k) {
        const auto& regi = b.komponensek[szam(0, b.komponensek.size() - 1)];
        std::vector<int> uj = {regi[szam(0, regi.size() - 1)]};
        for (int j = szam(1, 2); j > 0; --j) uj.push_back(szam(0, 5));
        b.komponensek.push_back(uj);
      }
      for (auto& f : b.fuggesek) {
        for (int* a : {&f.bal[0], &f.jobb[0]}) *a = b.komponensek[0][0];
      }
    }
    const std::string szoveg = Szoveg(b, b.fuggesek.size());
    auto ez = Elemez_szoveg(szoveg);
    if (!ez->ok) continue;  // a tree may drop a name a dependency uses
    const Bemenet& be = ez->be;
    const uint32_t n = be.Attributumok.size();
    const auto f = Oszlopokra(be.Attributumok, be.Fuggesek);
    const auto komponensek = Komponensek(be);
    Elmeleti_dontes d;
    Elmeletbol_dont(n, komponensek, Kovetkeztetes(n, f), d);
    const bool vart = Referencia_vesztesegmentes(be);
    if (d.aciklikus) {
      ASSERT_NE(d.eredmeny, Elmeleti_dontes::kNem_dont) << szoveg;
    }
    if (d.eredmeny == Elmeleti_dontes::kNem_dont) continue;
    const bool vm = d.eredmeny == Elmeleti_dontes::kVesztesegmentes;
    ASSERT_EQ(vm, vart) << szoveg;
    ++dontott[d.aciklikus][vm];
    if (vm) continue;
    Tabla r;
    Ket_soros(d.kulonbozo, n, r);
    std::string hiba;
    EXPECT_TRUE(Ket_soros_ellenpelda_e(r, f, komponensek, d.cafolt, hiba))
        << szoveg << hiba;
  }
  // A cyclic one is shown lossless where a tree of splits is found, and
  // refuted where an MVD of two groups fails; every path is taken.
  EXPECT_GT(dontott[0][1], 10);
  EXPECT_GT(dontott[0][0], 20);
  EXPECT_GT(dontott[1][0], 20);
  EXPECT_GT(dontott[1][1], 20);
}

// The tree's MVDs written out in full, as a reader of the theory would:
// X ->> the columns of the subtree without X, or the rest where that is
// smaller (the first when both are as large), sorted; trivial ones
// dropped, each once.
std::vector<Fugges> Kiirt_fa(uint32_t n, const std::vector<Fugges>& mvdk) {
  std::vector<Fugges> ki;
  std::set<std::pair<std::vector<uint32_t>, std::vector<uint32_t>>> volt;
  for (Fugges f : mvdk) {
    std::set<uint32_t> x(f.bal.begin(), f.bal.end()), y;
    for (uint32_t p : f.jobb) {
      if (!x.count(p)) y.insert(p);
    }
    std::set<uint32_t> tobbi;
    for (uint32_t p = 0; p < n; ++p) {
      if (!x.count(p) && !y.count(p)) tobbi.insert(p);
    }
    if (y.empty() || tobbi.empty()) continue;
    if (tobbi.size() < y.size()) y = tobbi;
    f.bal.assign(x.begin(), x.end());
    f.jobb.assign(y.begin(), y.end());
    if (volt.insert({f.bal, f.jobb}).second) ki.push_back(f);
  }
  return ki;
}

// Trees of up to 60 components over up to 90 columns, with dependencies
// drawn from the tree's own edges (so that most edges follow from one
// dependency or two, and the shortcuts engage) and at random: the verdict,
// the MVDs listed and their number, and the MVD that refutes, against each
// MVD of the tree written out and tested with a basis of its own.
TEST(Elmeletbol_dont, DecidesATreeAsItsMvdsOneByOne) {
  std::mt19937 gen(404);
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  int db[2] = {0, 0};
  for (int i = 0; i < 600; ++i) {
    const int k = szam(2, 60);
    uint32_t n = 0;
    std::vector<std::vector<uint32_t>> komp;
    std::vector<Fugges> f;
    komp.push_back({n, n + 1}), n += 2;
    for (int j = 1; j < k; ++j) {
      const std::vector<uint32_t> regi = komp[szam(0, komp.size() - 1)];
      std::vector<uint32_t> uj;
      for (uint32_t p : regi) {
        if (szam(0, 2) == 0) uj.push_back(p);
      }
      if (uj.empty() && szam(0, 3) > 0) uj.push_back(regi[0]);
      std::vector<uint32_t> sajat;
      for (int m = szam(0, 2); m > 0; --m) sajat.push_back(n++);
      uj.insert(uj.end(), sajat.begin(), sajat.end());
      if (uj.empty()) continue;
      komp.push_back(uj);
      // The edge's own side, or the old component's, from the shared part.
      Fugges d;
      d.tobbertekes = szam(0, 4) > 0;
      d.bal.assign(uj.begin(), uj.end() - sajat.size());
      if (szam(0, 1) == 0) {
        d.jobb = sajat;
      } else {
        for (uint32_t p : regi) {
          if (std::find(d.bal.begin(), d.bal.end(), p) == d.bal.end()) {
            d.jobb.push_back(p);
          }
        }
      }
      if (!d.jobb.empty() && szam(0, 9) > 0) f.push_back(d);
    }
    if (n < 2) continue;
    for (int m = szam(0, 3); m > 0; --m) {
      Fugges d;
      d.tobbertekes = true;
      d.bal = {static_cast<uint32_t>(szam(0, n - 1))};
      d.jobb = {static_cast<uint32_t>(szam(0, n - 1))};
      f.push_back(d);
    }
    const std::string cimke =
        "tree " + std::to_string(i) + " of " + std::to_string(komp.size());
    const Kovetkeztetes kov(n, f);
    Elmeleti_dontes d;
    Elmeletbol_dont(n, komp, kov, d);
    std::vector<Fugges> mvdk;
    ASSERT_TRUE(Illesztesi_fa(n, komp, uint64_t{1} << 30, mvdk)) << cimke;
    ASSERT_TRUE(d.aciklikus) << cimke;
    const std::vector<Fugges> vart = Kiirt_fa(n, mvdk);
    ASSERT_EQ(d.fa_db, vart.size()) << cimke;
    ASSERT_EQ(d.fa.size(), std::min(vart.size(), kFaLista)) << cimke;
    for (size_t e = 0; e < d.fa.size(); ++e) {
      EXPECT_EQ(d.fa[e].bal, vart[e].bal) << cimke << ", MVD " << e;
      EXPECT_EQ(d.fa[e].jobb, vart[e].jobb) << cimke << ", MVD " << e;
    }
    const Fugges* elso_hibas = nullptr;
    for (const Fugges& m : vart) {
      std::vector<uint32_t> kulonbozo;
      if (!kov.Kovetkezik(m, kulonbozo)) {
        elso_hibas = &m;
        break;
      }
    }
    ASSERT_EQ(d.eredmeny, elso_hibas ? Elmeleti_dontes::kNemVesztesegmentes
                                     : Elmeleti_dontes::kVesztesegmentes)
        << cimke;
    ++db[elso_hibas == nullptr];
    if (elso_hibas) {
      EXPECT_EQ(d.cafolt.bal, elso_hibas->bal) << cimke;
      EXPECT_EQ(d.cafolt.jobb, elso_hibas->jobb) << cimke;
    }
  }
  EXPECT_GT(db[0], 50);
  EXPECT_GT(db[1], 50);
}

// Every order of the component lines and of the dependency lines gives one
// verdict.
TEST(Dont, DoesNotDependOnTheOrderOfTheLines) {
  std::mt19937 gen(2412);
  for (int i = 0; i < 40; ++i) {
    Bontas b = Veletlen(gen, {6, 4, 3, 4, 2, 2, true, 70});
    std::sort(b.komponensek.begin(), b.komponensek.end());
    std::vector<size_t> rend(b.fuggesek.size());
    for (size_t k = 0; k < rend.size(); ++k) rend[k] = k;
    const auto eredeti = b.fuggesek;
    int vm = -1;
    do {
      do {
        for (size_t k = 0; k < rend.size(); ++k)
          b.fuggesek[k] = eredeti[rend[k]];
        const std::string szoveg = Szoveg(b, b.fuggesek.size());
        auto ez = Elemez_szoveg(szoveg);
        ASSERT_TRUE(ez->ok) << ez->hiba;
        const int kapott = Dont(ez->be) == Dontes::kVesztesegmentes;
        if (vm < 0) vm = kapott;
        ASSERT_EQ(kapott, vm) << szoveg;
      } while (std::next_permutation(rend.begin(), rend.end()));
    } while (std::next_permutation(b.komponensek.begin(), b.komponensek.end()));
  }
}

// Decompositions made by random splits of all six columns: where the
// splits decide, the naive chase agrees; a split whose MVD fails leaves it
// undecided, and the chase then often finds it lossy.
TEST(Vagasokbol_dont, AgreesWithTheNaiveChase) {
  std::mt19937 gen(2612);
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  int dontott = 0, nem_dontott = 0, nem_dontott_veszteseges = 0;
  for (int i = 0; i < 3000; ++i) {
    Bontas b = Veletlen(gen, {6, 2, 6, 5, 2, 3, true, 60});
    const int n = 6;
    std::vector<std::vector<int>> levelek(1);
    for (int a = 0; a < n; ++a) levelek[0].push_back(a);
    std::vector<std::vector<int>> vagas_bal, vagas_elso, vagas_masodik;
    for (int k = szam(1, 3); k > 0; --k) {
      const size_t hol = szam(0, levelek.size() - 1);
      const std::vector<int> r = levelek[hol];
      if (r.size() < 3) continue;
      // Each column to the left side, the first part or the second.
      std::vector<int> bal, elso, masodik;
      for (int a : r) {
        const int merre = szam(0, 2);
        (merre == 0 ? bal : merre == 1 ? elso : masodik).push_back(a);
      }
      if (elso.empty() || masodik.empty()) continue;
      elso.insert(elso.end(), bal.begin(), bal.end());
      masodik.insert(masodik.end(), bal.begin(), bal.end());
      levelek[hol] = elso;
      levelek.push_back(masodik);
      vagas_bal.push_back(bal);
      vagas_elso.push_back(elso);
      vagas_masodik.push_back(masodik);
    }
    if (vagas_bal.empty()) continue;
    b.komponensek = levelek;
    const std::string szoveg = Szoveg(b, b.fuggesek.size());
    auto ez = Elemez_szoveg(szoveg);
    ASSERT_TRUE(ez->ok) << szoveg;
    const Bemenet& be = ez->be;
    ASSERT_EQ(be.Attributumok.size(), 6u);
    // The columns are the names' order, which is A..F's.
    auto oszl = [](const std::vector<int>& v) {
      std::vector<uint32_t> ki(v.begin(), v.end());
      std::sort(ki.begin(), ki.end());
      return ki;
    };
    std::vector<Vagas> vagasok;
    for (size_t v = 0; v < vagas_bal.size(); ++v) {
      vagasok.push_back(
          {oszl(vagas_bal[v]), oszl(vagas_elso[v]), oszl(vagas_masodik[v])});
    }
    const auto f = Oszlopokra(be.Attributumok, be.Fuggesek);
    Elmeleti_dontes d;
    const bool vart = Referencia_vesztesegmentes(be);
    if (Vagasokbol_dont(n, vagasok, Kovetkeztetes(n, f), d)) {
      ASSERT_TRUE(vart) << szoveg;
      ASSERT_EQ(d.eredmeny, Elmeleti_dontes::kVesztesegmentes) << szoveg;
      ++dontott;
    } else {
      EXPECT_EQ(d.eredmeny, Elmeleti_dontes::kNem_dont) << szoveg;
      ++nem_dontott;
      nem_dontott_veszteseges += !vart;
    }
  }
  EXPECT_GT(dontott, 100);
  EXPECT_GT(nem_dontott_veszteseges, 100);
  EXPECT_GT(nem_dontott, nem_dontott_veszteseges);  // some are lossless yet
}

// A join tree of many equal components is found in time linear in them,
// and each distinct MVD of it is tested once: the two-step family decides
// by implication, where the chase's tableau would be too large.
TEST(Elmeletbol_dont, DecidesManyEqualComponentsAtOnce) {
  for (int k : {10, 1000, 100000}) {
    std::string szoveg = "A,D,P,Q,S,T,U,V\nB,D\n";
    for (int i = 0; i < k; ++i) szoveg += "D\n";
    szoveg += "\nD->>P\nD->>Q\nD->>S\nD->>T\nD->>U\nD->>V\nD->>A\nA->>B\n";
    auto ez = Elemez_szoveg(szoveg);
    ASSERT_TRUE(ez->ok);
    const Bemenet& be = ez->be;
    const uint32_t n = be.Attributumok.size();
    Elmeleti_dontes d;
    Elmeletbol_dont(n, Komponensek(be),
                    Kovetkeztetes(n, Oszlopokra(be.Attributumok, be.Fuggesek)),
                    d);
    EXPECT_TRUE(d.aciklikus) << k;
    EXPECT_EQ(d.eredmeny, Elmeleti_dontes::kVesztesegmentes) << k;
    EXPECT_LE(d.fa.size(), 3u) << k;
    EXPECT_EQ(Dont(be), Dontes::kVesztesegmentes) << k;
  }
}

}  // namespace
