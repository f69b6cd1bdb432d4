#include "elemzes/elemzes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "elemzes/naiv.h"
#include "explain/magyarazat.h"
#include "seged.h"
#include "tableau/dontes.h"
#include "tableau/referencia.h"
#include "tableau/veletlen.h"

namespace {

std::string Nevei(Halmaz h, const Bemenet& be) {
  std::string s;
  for (uint32_t p : Oszlopai(h)) {
    s += (s.empty() ? "" : ",") + std::string(be.Attributumok[p]);
  }
  return s;
}

std::string Fedes_szoveg(const std::vector<Fd>& f, const Bemenet& be) {
  std::string s;
  for (const Fd& d : f) {
    s += (s.empty() ? "" : " ") + Nevei(d.bal, be) + "->" +
         std::string(be.Attributumok[d.jobb]);
  }
  return s;
}

std::string Kulcsok_szoveg(const std::vector<Halmaz>& k, const Bemenet& be) {
  std::string s;
  for (Halmaz h : k) s += (s.empty() ? "" : " ") + Nevei(h, be);
  return s;
}

struct Kesz {
  std::unique_ptr<Elemzett> ez;
  Elemzes e;
};

Kesz Elemezve(const std::string& szoveg) {
  Kesz k{Elemez_szoveg(szoveg), {}};
  EXPECT_TRUE(k.ez->ok) << k.ez->hiba;
  const Bemenet& be = k.ez->be;
  Elemzest_keszit(be.Attributumok.size(),
                  Oszlopokra(be.Attributumok, be.Fuggesek), Komponensek(be),
                  k.e);
  return k;
}

// Textbook exercises worked by hand: the schema's keys and minimal cover,
// and each component's form with the form its violation breaks.
TEST(Elemzes, AnswersTheTextbookExercises) {
  const struct {
    std::string be, kulcsok, fedes;
    std::vector<std::string> formak, serulo;  // per component
  } esetek[] = {
      // A partial dependency: B->D on the key A,B.
      {"A,B,C,D\n\nA,B->C\nB->D\n", "A,B", "B->D A,B->C", {"1NF"}, {"2NF"}},
      // A transitive one: A->B->C.
      {"A,B,C\n\nA->B\nB->C\n", "A", "A->B B->C", {"2NF"}, {"3NF"}},
      // BCNF broken with a prime right side: C->A, keys A,B and B,C.
      {"A,B,C\nC,D\n\nA,B->C\nC->A\nC->D\n",
       "A,B B,C",
       "C->A C->D A,B->C",
       {"3NF", "BCNF"},
       {"BCNF", ""}},
      // 4NF broken through an MVD.
      {"Konyv,Kurzus,Tanar\n\nKurzus->>Tanar\n",
       "Konyv,Kurzus,Tanar",
       "",
       {"BCNF"},
       {"4NF"}},
      // An FD that only the MVD makes follow: A->>B and C->B give A->B.
      {"A,B,C,D\n\nA->>B\nC->B\n", "A,C,D", "A->B C->B", {"1NF"}, {"2NF"}},
      // A redundant FD and an extraneous left-hand attribute.
      {"A,B,C\n\nA->B\nB->C\nA->C\nA,B->C\n",
       "A",
       "A->B B->C",
       {"2NF"},
       {"3NF"}},
      // Several keys from a cycle, all attributes prime: 3NF, not BCNF.
      {"A,B,C,D\n\nA->B\nB->C\nC->A\n",
       "A,D B,D C,D",
       "A->B B->C C->A",
       {"3NF"},
       {"BCNF"}},
      // Projections: R1 gets A->C through B.
      {"A,C\nA,B\n\nA->B\nB->C\n",
       "A",
       "A->B B->C",
       {"BCNF", "BCNF"},
       {"", ""}},
  };
  const char* formak[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};
  for (const auto& e : esetek) {
    const Kesz k = Elemezve(e.be);
    const Bemenet& be = k.ez->be;
    ASSERT_EQ(k.e.ok, Elemzes::kKesz) << e.be;
    EXPECT_EQ(Kulcsok_szoveg(k.e.kulcsok, be), e.kulcsok) << e.be;
    EXPECT_EQ(Fedes_szoveg(k.e.fedes, be), e.fedes) << e.be;
    ASSERT_EQ(k.e.komponensek.size(), e.formak.size()) << e.be;
    for (size_t i = 0; i < e.formak.size(); ++i) {
      const Komponens_elemzes& c = k.e.komponensek[i];
      EXPECT_EQ(formak[static_cast<int>(c.forma)], e.formak[i]) << e.be << i;
      EXPECT_EQ(c.van_sertes ? formak[static_cast<int>(c.sertes.forma)] : "",
                e.serulo[i])
          << e.be << i;
    }
  }
}

// Random schemas, FD-only and mixed, against the naive reference, with the
// invariants: the cover is equivalent and minimal, every key determines the
// schema and no part of it does, and a named violation holds and breaks.
TEST(Elemzes, AgreesWithTheNaiveReference) {
  std::mt19937 gen(2412);
  int db[5] = {0, 0, 0, 0, 0};
  // The larger sizes have dozens of closed sets and many keys, so that
  // the covers' NextClosure and the key search run long.
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{6, 3, 4, 6, 2, 2, true, 0}, 300},
      {{6, 3, 4, 6, 2, 2, true, 35}, 300},
      {{10, 3, 8, 12, 3, 2, true, 0}, 40},
      {{8, 2, 6, 8, 2, 2, true, 30}, 20},
  };
  for (const auto& eset : esetek) {
    for (int i = 0; i < eset.db; ++i) {
      const Bontas b = Veletlen(gen, eset.meretek);
      const std::string szoveg = Szoveg(b, b.fuggesek.size());
      const Kesz k = Elemezve(szoveg);
      const Bemenet& be = k.ez->be;
      ASSERT_EQ(k.e.ok, Elemzes::kKesz) << szoveg;
      const Naiv naiv(be);
      const Halmaz u = naiv.Minden();
      EXPECT_EQ(k.e.kulcsok, naiv.Kulcsok(u)) << szoveg;
      Lezaras lezart(k.e.fedes);
      for (Halmaz x = 0; x <= u; ++x) {
        ASSERT_EQ(lezart(x), naiv.lezart[x]) << szoveg << x;
      }
      for (uint32_t j = 0; j < k.e.fedes.size(); ++j) {
        const Fd& f = k.e.fedes[j];
        lezart.Kihagy(j);
        EXPECT_FALSE(lezart(f.bal) & Bit(f.jobb)) << szoveg;
        lezart.Kihagy(j, false);
        for (uint32_t p : Oszlopai(f.bal)) {
          EXPECT_FALSE(naiv.lezart[f.bal & ~Bit(p)] & Bit(f.jobb)) << szoveg;
        }
      }
      for (const Komponens_elemzes& c : k.e.komponensek) {
        const Halmaz r = c.oszlopok;
        EXPECT_EQ(c.kulcsok, naiv.Kulcsok(r)) << szoveg;
        for (const Fd& f : c.vetulet) {
          EXPECT_TRUE(Resze(f.bal | Bit(f.jobb), r)) << szoveg;
        }
        Lezaras vetuletben(c.vetulet);
        for (Halmaz x = 0; x <= r; ++x) {
          if (!Resze(x, r)) continue;
          EXPECT_EQ(vetuletben(x) & r, naiv.lezart[x] & r) << szoveg;
        }
        EXPECT_EQ(c.forma, naiv.Forma(r, be.Fuggesek.Sort_adhat_e()))
            << szoveg << r;
        ++db[static_cast<int>(c.forma)];
        if (!c.van_sertes) continue;
        const Sertes& s = c.sertes;
        EXPECT_FALSE(Resze(r, naiv.lezart[s.bal])) << szoveg;
        if (s.mvd) {
          EXPECT_TRUE(naiv.Mvd_r(s.bal, s.jobb, r)) << szoveg;
        } else {
          EXPECT_TRUE(Resze(s.jobb, naiv.lezart[s.bal])) << szoveg;
        }
      }
    }
  }
  for (int f = 0; f < 5; ++f) EXPECT_GT(db[f], 5) << f;
}

// X+ under a multiset of FDs, by rounds until none adds a column.
Halmaz Lezartja(Halmaz x, const std::vector<Fd>& fd) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const Fd& f : fd) {
      if (Resze(f.bal, x) && !(x & Bit(f.jobb)))
        x |= Bit(f.jobb), valtozott = true;
    }
  }
  return x;
}

// The cover's steps replayed from the FDs they start from: each valid when
// it is taken (its FD there, its closure the closure it names, holding the
// right side), and the last state the cover itself; with MVDs, the FDs
// marked as following only with them are those that the FDs alone do not
// give. Large sizes have dozens of steps of every kind.
TEST(Elemzes, CoverStepsReplayToTheCover) {
  std::mt19937 gen(3712);
  int fajtak[3] = {0, 0, 0};
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{6, 3, 4, 8, 3, 3, true, 0}, 400},
      {{6, 3, 4, 8, 2, 3, true, 35}, 300},
      {{12, 4, 8, 30, 4, 4, true, 0}, 100},
      {{40, 6, 20, 50, 5, 4, true, 0}, 40},
  };
  for (const auto& eset : esetek) {
    for (int i = 0; i < eset.db; ++i) {
      const Bontas b = Veletlen(gen, eset.meretek);
      const std::string szoveg = Szoveg(b, b.fuggesek.size());
      const Kesz k = Elemezve(szoveg);
      const Bemenet& be = k.ez->be;
      if (k.e.ok != Elemzes::kKesz) continue;
      const auto fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
      std::vector<Fd> allapot = k.e.fedes_kezdet;
      std::vector<const Fugges*> bontatlan;
      std::vector<Fd> csak_fd;
      for (const Fugges& f : fuggesek) {
        if (f.tobbertekes) continue;
        for (uint32_t y : f.jobb) csak_fd.push_back({Halmazza(f.bal), y});
        if (k.e.tobbertekes) continue;
        if (__builtin_popcountll(Halmazza(f.jobb)) > 1) {
          bontatlan.push_back(&f);
        } else {
          for (uint32_t y : f.jobb) allapot.push_back({Halmazza(f.bal), y});
        }
      }
      // Past the steps kept the replay has no end to reach.
      if (!k.e.fedes_lepesei.teljes) {
        EXPECT_EQ(k.e.fedes_lepesei.lepesek.size(),
                  Fedes_lepesei::kLegtobbFedesLepes)
            << szoveg;
        continue;
      }
      for (const Fedes_lepes& l : k.e.fedes_lepesei.lepesek) {
        ++fajtak[l.fajta];
        if (l.fajta == Fedes_lepes::kSzetvalaszt) {
          const auto f = std::find_if(
              bontatlan.begin(), bontatlan.end(), [&](const Fugges* g) {
                return Halmazza(g->bal) == l.bal && Halmazza(g->jobb) == l.jobb;
              });
          ASSERT_NE(f, bontatlan.end()) << szoveg;
          for (uint32_t y : (*f)->jobb) allapot.push_back({l.bal, y});
          bontatlan.erase(f);
          continue;
        }
        ASSERT_EQ(__builtin_popcountll(l.jobb), 1) << szoveg;
        const Fd fd{l.bal, static_cast<uint32_t>(__builtin_ctzll(l.jobb))};
        const auto hol = std::find(allapot.begin(), allapot.end(), fd);
        ASSERT_NE(hol, allapot.end()) << szoveg;
        if (l.fajta == Fedes_lepes::kFolosleges_oszlop) {
          ASSERT_TRUE(l.bal & Bit(l.oszlop)) << szoveg;
          const Halmaz kisebb = l.bal & ~Bit(l.oszlop);
          EXPECT_EQ(l.lezart, Lezartja(kisebb, allapot)) << szoveg;
          hol->bal = kisebb;
        } else {
          allapot.erase(hol);
          EXPECT_EQ(l.lezart, Lezartja(l.bal, allapot)) << szoveg;
        }
        EXPECT_TRUE(l.lezart & l.jobb) << szoveg;
      }
      EXPECT_TRUE(bontatlan.empty()) << szoveg;
      std::vector<Fd> vart = k.e.fedes;
      const auto sorrend = [](const Fd& a, const Fd& b) {
        return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb;
      };
      std::sort(allapot.begin(), allapot.end(), sorrend);
      std::sort(vart.begin(), vart.end(), sorrend);
      EXPECT_EQ(Fedes_szoveg(allapot, be), Fedes_szoveg(vart, be)) << szoveg;
      if (!k.e.tobbertekes) continue;
      ASSERT_EQ(k.e.csak_mvdvel.size(), k.e.fedes.size()) << szoveg;
      for (size_t j = 0; j < k.e.fedes.size(); ++j) {
        const Fd& f = k.e.fedes[j];
        EXPECT_EQ(k.e.csak_mvdvel[j] != 0,
                  !(Lezartja(f.bal, csak_fd) & Bit(f.jobb)))
            << szoveg;
      }
    }
  }
  for (int f = 0; f < 3; ++f) EXPECT_GT(fajtak[f], 20) << f;
}

// The keys as a student finds them, against the naive reference: the
// columns in every key and in none, each candidate's closure and result,
// no candidate that holds a key found before it, and the keys found those
// of the reference.
TEST(Elemzes, KeyStepsAgreeWithTheNaiveReference) {
  std::mt19937 gen(3713);
  int tobb_kulcs = 0, mindben = 0, egyikben_sem = 0;
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{6, 3, 4, 6, 2, 2, true, 0}, 300},
      {{8, 3, 6, 10, 2, 2, true, 30}, 100},
      {{10, 3, 8, 12, 3, 2, true, 0}, 60},
  };
  for (const auto& eset : esetek) {
    for (int i = 0; i < eset.db; ++i) {
      const Bontas b = Veletlen(gen, eset.meretek);
      const std::string szoveg = Szoveg(b, b.fuggesek.size());
      const Kesz k = Elemezve(szoveg);
      if (k.e.ok != Elemzes::kKesz) continue;
      const Naiv naiv(k.ez->be);
      const std::vector<Halmaz> kulcsok = naiv.Kulcsok(naiv.Minden());
      const Kulcs_lepesei& l = k.e.kulcs_lepesei;
      ASSERT_TRUE(l.megszamolva) << szoveg;
      for (Halmaz kulcs : kulcsok) {
        EXPECT_TRUE(Resze(l.mindben, kulcs)) << szoveg;
        EXPECT_EQ(kulcs & l.egyikben_sem, 0u) << szoveg;
      }
      std::vector<Halmaz> talalt;
      EXPECT_EQ(l.probak.size(), l.probak_szama) << szoveg;
      for (const Kulcs_probalkozas& p : l.probak) {
        EXPECT_EQ(p.lezart, naiv.lezart[p.x]) << szoveg;
        for (Halmaz t : talalt) EXPECT_FALSE(Resze(t, p.x)) << szoveg;
        const bool kulcs =
            std::find(kulcsok.begin(), kulcsok.end(), p.x) != kulcsok.end();
        EXPECT_EQ(p.eredmeny == Kulcs_probalkozas::kKulcs, kulcs) << szoveg;
        if (kulcs) talalt.push_back(p.x);
      }
      std::sort(talalt.begin(), talalt.end(), Elobb);
      EXPECT_EQ(talalt, kulcsok) << szoveg;
      tobb_kulcs += kulcsok.size() > 1;
      mindben += l.mindben != 0;
      egyikben_sem += l.egyikben_sem != 0;
    }
  }
  EXPECT_GT(tobb_kulcs, 20);
  EXPECT_GT(mindben, 20);
  EXPECT_GT(egyikben_sem, 20);
}

// --closure: X+ with FDs alone and with MVDs, against the naive chase, and
// the steps add exactly X+ - X.
TEST(Lezarast_ker, AgreesWithTheNaiveChase) {
  std::mt19937 gen(1712);
  for (int i = 0; i < 300; ++i) {
    const Bontas b = Veletlen(gen, {6, 3, 4, 6, 2, 2, true, i % 2 ? 40 : 0});
    const std::string szoveg = Szoveg(b, b.fuggesek.size());
    auto ez = Elemez_szoveg(szoveg);
    ASSERT_TRUE(ez->ok);
    const uint32_t n = ez->be.Attributumok.size();
    const Halmaz x = std::uniform_int_distribution<Halmaz>(0, Bit(n) - 1)(gen);
    std::string xs;
    std::vector<size_t> xo;
    for (uint32_t p : Oszlopai(x)) {
      xs += (xs.empty() ? "" : ",") + std::string(ez->be.Attributumok[p]);
      xo.push_back(p);
    }
    if (xs.empty()) continue;
    Magyarazat m;
    m.be.tartalom = szoveg;
    std::string hiba;
    ASSERT_EQ(Lezarast_ker_tartalmat("in.txt", xs, m, hiba), 0) << hiba;
    Halmaz vart = 0, hozzaadott = 0;
    for (uint32_t a = 0; a < n; ++a) {
      if (Referencia_kovetkezik(ez->be, xo, {a}, false)) vart |= Bit(a);
    }
    EXPECT_EQ(Halmazza(m.lezaras.lezart), vart | x) << szoveg << xs;
    for (const auto& l : m.lezaras.lepesek) hozzaadott |= Halmazza(l.hozzaad);
    EXPECT_EQ(hozzaadott, (vart | x) & ~x) << szoveg << xs;
  }
}

}  // namespace
