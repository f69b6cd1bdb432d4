#include "elemzes/normalizalas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "elemzes/naiv.h"
#include "explain/magyarazat.h"
#include "seged.h"
#include "tableau/dontes.h"
#include "tableau/veletlen.h"

namespace {

// X+ by applying the FDs until none adds a column.
Halmaz Naiv_lezaras(Halmaz x, const std::vector<Fd>& fd) {
  for (bool nott = true; nott;) {
    nott = false;
    for (const Fd& f : fd) {
      if (Resze(f.bal, x) && !(x & Bit(f.jobb))) {
        x |= Bit(f.jobb);
        nott = true;
      }
    }
  }
  return x;
}

struct Eredmeny {
  int allapot = 0;
  std::string hiba, felbontas, elveszett;
  Magyarazat m;
};

std::string Nevei(Halmaz h, const Bemenet& be) {
  std::string s;
  for (uint32_t p : Oszlopai(h)) {
    s += (s.empty() ? "" : ",") + std::string(be.Attributumok[p]);
  }
  return s;
}

void Normalizalva(const std::string& szoveg, Normalforma forma, Eredmeny& e) {
  e.m.be.tartalom = szoveg;
  e.allapot = Normalizalast_ker_tartalmat("in.txt", forma, e.m, e.hiba);
  if (e.allapot != 0) return;
  const Bemenet& be = e.m.be.bemenet;
  for (Halmaz h : e.m.normalizalas.felbontas) {
    e.felbontas += (e.felbontas.empty() ? "" : " ") + Nevei(h, be);
  }
  const Magyarazat& j = *e.m.javaslat;
  for (uint32_t d : j.nem_megorzott) {
    e.elveszett += (e.elveszett.empty() ? "" : " ") +
                   std::string(j.be.bemenet.fugges_sorok[d]);
  }
}

constexpr Normalforma k3 = Normalforma::k3NF, kB = Normalforma::kBCNF,
                      k4 = Normalforma::k4NF;

// Textbook exercises worked by hand: the proposal, in order, and the FDs
// it no longer preserves.
TEST(Normalizal, WorksTheTextbookExercises) {
  const struct {
    std::string be;
    Normalforma forma;
    std::string felbontas, elveszett;
  } esetek[] = {
      // Street, city, zip: BCNF must lose City,Street->Zip; 3NF keeps the
      // schema whole, as {City,Zip} lies within it.
      {"City,Street,Zip\n\nCity,Street->Zip\nZip->City\n", kB,
       "City,Zip Street,Zip", "City,Street->Zip"},
      {"City,Street,Zip\n\nCity,Street->Zip\nZip->City\n", k3,
       "City,Street,Zip", ""},
      // A transitive dependency: both forms split it the same way.
      {"A,B,C\n\nA->B\nB->C\n", kB, "B,C A,B", ""},
      {"A,B,C\n\nA->B\nB->C\n", k3, "A,B B,C", ""},
      // No group holds a key, so 3NF adds one.
      {"A,B,C,D\n\nA->B\nC->D\n", k3, "A,B C,D A,C", ""},
      // The analysis names C->D first, the part of the key A,C.
      {"A,B,C,D\n\nA->B\nC->D\n", kB, "C,D A,B A,C", ""},
      // Only the MVD calls for a split: BCNF keeps the schema, 4NF not.
      {"Konyv,Kurzus,Tanar\n\nKurzus->>Tanar\n", kB, "Konyv,Kurzus,Tanar", ""},
      {"Konyv,Kurzus,Tanar\n\nKurzus->>Tanar\n", k4,
       "Konyv,Kurzus Kurzus,Tanar", ""},
      // Already in the form: it comes back whole.
      {"A,B\n\nA->B\n", k3, "A,B", ""},
      {"A,B\n\nA->B\n", kB, "A,B", ""},
      {"A,B\n\nA->B\n", k4, "A,B", ""},
      {"A,B,C\n", k3, "A,B,C", ""},
      // The components of the input do not matter, only its attributes.
      {"A\nB\nC\n\nA->B\nB->C\n", kB, "B,C A,B", ""},
      // The library: four components from either method.
      {"Isbn,Title,Publisher,Year\nIsbn,Author,Birth_year\n"
       "Member,Name,Address\nIsbn,Copy,Member,Due_date\n\n"
       "Isbn->Title,Publisher,Year,Author\nAuthor->Birth_year\n"
       "Member->Name,Address\nIsbn,Copy->Member,Due_date\n",
       k3,
       "Author,Birth_year Author,Isbn,Publisher,Title,Year "
       "Address,Member,Name Copy,Due_date,Isbn,Member",
       ""},
  };
  for (const auto& c : esetek) {
    Eredmeny e;
    Normalizalva(c.be, c.forma, e);
    ASSERT_EQ(e.allapot, 0) << c.be << e.hiba;
    EXPECT_TRUE(e.m.ellenorizve) << c.be;
    EXPECT_EQ(e.felbontas, c.felbontas) << c.be;
    EXPECT_EQ(e.elveszett, c.elveszett) << c.be;
  }
}

// Names that a plain join would not read back: the empty name, names that
// start with a comma ('A,,B' is 'A' and ',B'), and a first name that starts
// like a byte-order mark.
TEST(Normalizal, WritesEveryComponentAsALineThatReadsBack) {
  const std::string esetek[] = {
      "A,,B\n,B,C\n\n->C\nA->,B\n",
      ",\nA\n\n->A\n",
      "X,,Y\nX\n\nX->,Y\n",
      // A CR that ends the input is part of its line.
      "\r",
      "X\r,Y\n\nY->X\r",
      // A first name that would read as a byte-order mark at the start of
      // the file (UTF-16, or the UTF-8 mark, which is not part of a name).
      "\xff\x41,\xfe\xff\xf9\n",
      "\xff\xff\x42,\xff\xfe\n",
      "\xef\xbb\xbf\xef\xbb\xbf"
      "A,B\n\nB->\xef\xbb\xbf\x41\n",
  };
  for (const std::string& be : esetek) {
    for (Normalforma forma : {k3, kB, k4}) {
      Eredmeny e;
      Normalizalva(be, forma, e);
      EXPECT_EQ(e.allapot, 0) << be << e.hiba;
      EXPECT_TRUE(e.m.ellenorizve) << be;
      if (e.allapot != 0) continue;
      // The proposal reads back with the schema's names.
      const Bemenet& s = e.m.be.bemenet;
      const Bemenet& j = e.m.javaslat->be.bemenet;
      std::vector<std::string> sema, javaslat;
      for (const Nev& n : s.Attributumok) sema.emplace_back(s.Szoveg(n));
      for (const Nev& n : j.Attributumok) javaslat.emplace_back(j.Szoveg(n));
      EXPECT_EQ(javaslat, sema) << be;
    }
  }
}

TEST(Normalizal, RefusesWhatItCannotAnalyse) {
  std::string sok;  // 65 attributes
  for (int i = 0; i < 65; ++i) sok += (i ? "," : "") + Attr_nev(i);
  // A0..A9,B0..B9 once the Zi are split off: in BCNF, but its keys are
  // the 1024 ways to take Ai or Bi, which its projection hides.
  std::string sok_kulcs, zk, ab;
  for (int i = 0; i < 10; ++i) {
    ab += (i ? "," : "") + std::string("A") + std::to_string(i);
  }
  for (int i = 0; i < 10; ++i) ab += ",B" + std::to_string(i);
  for (int i = 0; i < 10; ++i) {
    zk += (i ? "," : "") + std::string("Z") + std::to_string(i);
    sok_kulcs += "A" + std::to_string(i) + "->Z" + std::to_string(i) + "\n";
    sok_kulcs += "B" + std::to_string(i) + "->Z" + std::to_string(i) + "\n";
  }
  sok_kulcs = ab + "," + zk + "\n\n" + sok_kulcs + zk + "->" + ab + "\n";
  const struct {
    std::string be, hiba;
  } esetek[] = {
      {sok + "\n", "--normalize: the schema has more than 64 attributes"},
      {"", "--normalize: the input has no attributes to decompose"},
      {sok_kulcs,
       "--normalize: the component A0,A1,A2,A3,A4,A5,A6,A7,A8,A9,B0,B1,B2,"
       "B3,B4,B5,B6,B7,B8,B9 has 20 attributes: whether it is in BCNF is a "
       "coNP-complete question, which the quick tests leave open here, and "
       "its dependencies are projected for at most 16"},
  };
  for (const auto& c : esetek) {
    Eredmeny e;
    Normalizalva(c.be, kB, e);
    EXPECT_EQ(e.allapot, 1) << c.be;
    EXPECT_EQ(e.hiba, c.hiba) << c.be;
  }
}

// FD X->Y preserved: X's closure under the projections of the FDs onto
// the components, each projection taken subset by subset.
bool Naivan_megorzott(const Naiv& n, const std::vector<Halmaz>& komponensek,
                      Halmaz x, Halmaz y) {
  Halmaz z = x;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (Halmaz r : komponensek) {
      const Halmaz uj = z | (n.lezart[z & r] & r);
      valtozott = valtozott || uj != z;
      z = uj;
    }
  }
  return Resze(y, z);
}

// Random schemas, FD-only and mixed, every form: the proposal covers the
// schema, no component lies within another, the naive chase finds it
// lossless, the naive analysis finds each component in the form, and a
// 3NF proposal preserves every FD.
TEST(Normalizal, AgreesWithTheNaiveReference) {
  std::mt19937 gen(2512);
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{6, 2, 6, 6, 2, 2, true, 0}, 200},
      {{6, 2, 6, 6, 2, 2, true, 35}, 300},
      {{9, 2, 9, 10, 3, 2, true, 0}, 40},
      {{7, 2, 7, 8, 2, 2, true, 30}, 10},
  };
  int vagas = 0, kulcs = 0, elhagyott = 0;
  for (const auto& eset : esetek) {
    for (int i = 0; i < eset.db; ++i) {
      const Bontas b = Veletlen(gen, eset.meretek);
      const std::string szoveg = Szoveg(b, b.fuggesek.size());
      for (Normalforma forma : {k3, kB, k4}) {
        Eredmeny e;
        Normalizalva(szoveg, forma, e);
        ASSERT_EQ(e.allapot, 0) << szoveg << e.hiba;
        const Normalizalas& n = e.m.normalizalas;
        const Bemenet& be = e.m.be.bemenet;
        const Naiv naiv(be);
        Halmaz fedett = 0;
        for (Halmaz r : n.felbontas) {
          fedett |= r;
          for (Halmaz s : n.felbontas) {
            EXPECT_TRUE(r == s || !Resze(r, s)) << szoveg;
          }
        }
        EXPECT_EQ(fedett, naiv.Minden()) << szoveg;
        auto jav = Elemez_szoveg(e.m.javaslat_bemenet);
        ASSERT_TRUE(jav->ok) << e.m.javaslat_bemenet;
        EXPECT_TRUE(Referencia_vesztesegmentes(jav->be))
            << szoveg << static_cast<int>(forma);
        const bool mvd = be.Fuggesek.Sort_adhat_e();
        const Naiv naiv_jav(jav->be);
        const Normalforma igert = forma == k4 && !mvd ? kB : forma;
        for (const std::vector<uint32_t>& k : Komponensek(jav->be)) {
          EXPECT_GE(static_cast<int>(naiv_jav.Forma(Halmazza(k), mvd)),
                    static_cast<int>(igert))
              << szoveg << static_cast<int>(forma) << e.m.javaslat_bemenet;
        }
        if (forma == k3) {
          for (const Fugges& f : Oszlopokra(be.Attributumok, be.Fuggesek)) {
            if (f.tobbertekes) continue;
            EXPECT_TRUE(Naivan_megorzott(naiv, n.felbontas, Halmazza(f.bal),
                                         Halmazza(f.jobb)))
                << szoveg;
          }
        }
        for (const Normalizalasi_lepes& l : n.levezetes) {
          vagas += l.fajta == Normalizalasi_lepes::kVagas;
          kulcs += l.fajta == Normalizalasi_lepes::kKulcs;
        }
        elhagyott += n.elhagyott.size();
      }
    }
  }
  EXPECT_GT(vagas, 50);
  EXPECT_GT(kulcs, 20);
  EXPECT_GT(elhagyott, 20);
}

// BCNF components past the projection's width, decided by the cover and
// the pairs test: lossless, and no subset of a component breaks BCNF.
TEST(Normalizal, SplitsWideSchemasByThePairsTest) {
  std::mt19937 gen(1812);
  int szeles = 0, nem_dont = 0;
  for (int i = 0; i < 20; ++i) {
    // 17 to 21 attributes in one component, and a few small FDs.
    auto szam = [&gen](int tol, int ig) {
      return std::uniform_int_distribution<int>(tol, ig)(gen);
    };
    const int n = szam(17, 21);
    Bontas b;
    b.komponensek.emplace_back();
    for (int a = 0; a < n; ++a) b.komponensek[0].push_back(a);
    for (int d = szam(1, 5); d > 0; --d) {
      b.fuggesek.push_back(
          {{szam(0, n - 1), szam(0, n - 1)}, {szam(0, n - 1)}});
    }
    const std::string szoveg = Szoveg(b, b.fuggesek.size());
    Eredmeny e;
    Normalizalva(szoveg, kB, e);
    if (e.allapot == 1) {  // the pairs test could not decide
      ++nem_dont;
      continue;
    }
    ASSERT_EQ(e.allapot, 0) << szoveg << e.hiba;
    auto jav = Elemez_szoveg(e.m.javaslat_bemenet);
    ASSERT_TRUE(jav->ok);
    EXPECT_TRUE(Referencia_vesztesegmentes(jav->be)) << szoveg;
    const Bemenet& be = e.m.be.bemenet;
    std::vector<std::pair<Halmaz, Halmaz>> fd;
    for (const Fugges& f : Oszlopokra(be.Attributumok, be.Fuggesek)) {
      fd.emplace_back(Halmazza(f.bal), Halmazza(f.jobb));
    }
    auto lezart = [&](Halmaz x) {
      for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (const auto& [bal, jobb] : fd) {
          if (Resze(bal, x) && !Resze(jobb, x)) {
            x |= jobb;
            valtozott = true;
          }
        }
      }
      return x;
    };
    for (Halmaz r : e.m.normalizalas.felbontas) {
      szeles += static_cast<uint32_t>(__builtin_popcountll(r)) >
                kLegtobbKomponensOszlop;
      for (Halmaz x = r;; x = (x - 1) & r) {
        const Halmaz c = lezart(x) & r;
        EXPECT_TRUE(c == x || c == r) << szoveg << Nevei(r, be);
        if (x == 0) break;
      }
    }
  }
  EXPECT_GT(szeles, 5);
  EXPECT_LT(nem_dont, 5);
}

// The wide BCNF decision against the definition, on components of 17 to
// 19 columns within a schema of 22, which is not the component: kIgen and
// kNem are never wrong, kNem names an FD of the projection whose left side
// is no superkey, and kNyitott is rare.
TEST(Normalizal, DecidesWideBcnfAsTheDefinition) {
  std::mt19937 gen(3407);
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  int igen = 0, nem = 0, nyitott = 0, fedesen_tul = 0;
  for (int i = 0; i < 300; ++i) {
    const int n = 22;
    // Columns 0..k-1 lie outside the component; most FDs pass through
    // them, which is what the projection hides.
    const int kint = 22 - szam(17, 19);
    const Halmaz r = (Bit(n) - 1) & ~(Bit(kint) - 1);
    std::vector<Fd> fd;
    for (int d = szam(1, 10); d > 0; --d) {
      Halmaz bal = 0;
      for (int k = szam(1, 3); k > 0; --k) bal |= Bit(szam(0, n - 1));
      const bool ki = szam(0, 2) > 0;
      fd.push_back({bal, static_cast<uint32_t>(ki ? szam(0, kint - 1)
                                                  : szam(0, n - 1))});
      if (ki) {
        fd.push_back({Bit(fd.back().jobb) | Bit(szam(kint, n - 1)),
                      static_cast<uint32_t>(szam(kint, n - 1))});
      }
    }
    Minimalis_fedes(fd);
    const std::vector<uint32_t> oszl = Oszlopai(r);
    bool bcnf = true;
    for (Halmaz t = 0; t < (Halmaz{1} << oszl.size()) && bcnf; ++t) {
      Halmaz x = 0;
      for (size_t j = 0; j < oszl.size(); ++j) {
        if ((t >> j) & 1) x |= Bit(oszl[j]);
      }
      const Halmaz c = Naiv_lezaras(x, fd) & r;
      bcnf = c == x || c == r;
    }
    const std::string cimke = "eset " + std::to_string(i);
    Halmaz x = 0;
    switch (Szeles_bcnf_e(r, fd, x)) {
      case Szeles_bcnf::kIgen:
        EXPECT_TRUE(bcnf) << cimke;
        ++igen;
        break;
      case Szeles_bcnf::kNem: {
        EXPECT_FALSE(bcnf) << cimke;
        const Halmaz c = Naiv_lezaras(x, fd) & r;
        EXPECT_TRUE(Resze(x, r) && c != x && c != r) << cimke;
        ++nem;
        bool fedesbol = false;
        for (const Fd& f : fd) fedesbol |= f.bal == x && (r & Bit(f.jobb));
        fedesen_tul += !fedesbol;
        break;
      }
      case Szeles_bcnf::kNyitott:
        ++nyitott;
        break;
    }
  }
  EXPECT_GT(igen, 20);
  EXPECT_GT(nem, 20);
  EXPECT_GT(fedesen_tul, 20);  // found by the pairs or the antikeys
  EXPECT_LT(nyitott, 5);
}

// A schema of 17 columns and more is analysed whole: its cover is its
// projection, so a simple key and its FDs are judged as at any width.
TEST(Normalizal, KeepsAWideSchemaWithASimpleKeyWhole) {
  std::string jobb;
  for (int i = 1; i <= 20; ++i) {
    jobb += (i > 1 ? "," : "") + std::string("B") + std::to_string(i);
  }
  const struct {
    std::string be;
    Normalforma forma;
    bool egesz;
  } esetek[] = {
      {"A," + jobb + "\n\nA->" + jobb + "\n", kB, true},
      {"A," + jobb + "\n\nA->" + jobb + "\n", k3, true},
      {"A," + jobb + "\n\nA->" + jobb + "\n", k4, true},
      // B1 -> B2 breaks BCNF whatever the width: the split is on it, and
      // the wide part left, with the key A, is in BCNF.
      {"A," + jobb + "\n\nA->" + jobb + "\nB1->B2\n", kB, false},
  };
  for (const auto& c : esetek) {
    Eredmeny e;
    Normalizalva(c.be, c.forma, e);
    ASSERT_EQ(e.allapot, 0) << c.be << e.hiba;
    EXPECT_TRUE(e.m.ellenorizve) << c.be;
    const size_t darab = c.egesz ? 1 : 2;
    EXPECT_EQ(e.m.normalizalas.felbontas.size(), darab) << c.be;
    // The whole schema is analysed in the report at any width; a wide
    // part of it is not.
    for (const Komponens_elemzes& k : e.m.javaslat->elemzes.komponensek) {
      if (__builtin_popcountll(k.oszlopok) > 16) {
        EXPECT_EQ(k.elemezve, c.egesz) << c.be;
      }
    }
  }
}

// A 4NF proposal of twelve splits whose chase outgrows its limits: checked
// by its splits, each MVD of which follows, and not refused.
TEST(Normalizal, ChecksASplitProposalByItsSplits) {
  const std::string be =
      "A0,A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,A11,A12,A13,A14,A15\n\n"
      "A11->>A14,A4\nA14->>A10,A9\nA7,A6->>A0,A5,A2,A14\nA7,A5->>A10,A11\n"
      "A7->>A0,A13,A3\nA2,A4->>A15,A1,A13,A14,A0,A11\nA15,A7->A14\n";
  Eredmeny e;
  Normalizalva(be, k4, e);
  ASSERT_EQ(e.allapot, 0) << e.hiba;
  EXPECT_TRUE(e.m.ellenorizve);
  EXPECT_TRUE(e.m.javaslat->elmelet.vagasokbol);
  EXPECT_TRUE(e.m.javaslat->vesztesegmentes);
  EXPECT_GT(e.m.normalizalas.felbontas.size(), 5u);
}

}  // namespace
