#include "tableau/tobbertekes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "seged.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"
#include "tableau/referencia.h"
#include "tableau/veletlen.h"

namespace {

// Replays every step on its own copy of the initial tableau, checking each
// as it comes: an equated column is on the dependency's right side, an added
// row is numbered next and made of its two rows, and the two rows agree on
// the left side.
class Ujrajatszo : public Lancolas_Figyelo {
 public:
  Ujrajatszo(const std::vector<Fugges>& fuggesek, const Bovulo_tabla& kezdo)
      : t(kezdo), f_(fuggesek) {}

  void Lepes(uint32_t d, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override {
    Egyeznek(d, elso, masik);
    const auto& jobb = f_.at(d).jobb;
    if (f_[d].tobbertekes ||
        std::find(jobb.begin(), jobb.end(), oszlop) == jobb.end()) {
      hiba = "step of dependency " + std::to_string(d) + " in column " +
             std::to_string(oszlop);
    }
    if (regi == uj) hiba = "a step that changes nothing";
    for (uint32_t r = 0; r < t.sorok; ++r) {
      if (t.Cella(r, oszlop) == regi) t.Cella(r, oszlop) = uj;
    }
  }

  void Sort_ad(uint32_t d, uint32_t elso, uint32_t masik,
               uint32_t uj) override {
    Egyeznek(d, elso, masik);
    if (!f_.at(d).tobbertekes) hiba = "an FD added a row";
    if (uj != t.sorok) hiba = "row " + std::to_string(uj) + " out of order";
    std::vector<bool> sajat(t.oszlopok);
    for (uint32_t p : f_[d].bal) sajat[p] = true;
    for (uint32_t p : f_[d].jobb) sajat[p] = true;
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      t.cellak.push_back(t.Cella(sajat[p] ? elso : masik, p));
    }
    ++t.sorok;
  }

  // The rows agree where the components share columns; each column comes
  // from the first component that holds it.
  void Sorokat_illeszt(uint32_t d, const std::vector<uint32_t>& sorok,
                       uint32_t uj) override {
    const auto& ossz = f_.at(d).osszetevok;
    if (sorok.size() != ossz.size()) hiba = "a join of the wrong arity";
    if (uj != t.sorok) hiba = "row " + std::to_string(uj) + " out of order";
    std::vector<Kod> sor(t.oszlopok);
    std::vector<bool> kesz(t.oszlopok, false);
    for (size_t i = 0; i < ossz.size() && i < sorok.size(); ++i) {
      for (uint32_t p : ossz[i]) {
        const Kod k = t.Cella(sorok[i], p);
        if (kesz[p] && sor[p] != k) hiba = "joined rows that disagree";
        sor[p] = k;
        kesz[p] = true;
      }
    }
    t.cellak.insert(t.cellak.end(), sor.begin(), sor.end());
    ++t.sorok;
  }

  Bovulo_tabla t;
  std::string hiba;

 private:
  void Egyeznek(uint32_t d, uint32_t elso, uint32_t masik) {
    for (uint32_t p : f_.at(d).bal) {
      if (t.Cella(elso, p) != t.Cella(masik, p)) {
        hiba = "rows " + std::to_string(elso) + ", " + std::to_string(masik) +
               " differ in column " + std::to_string(p);
      }
    }
  }
  const std::vector<Fugges>& f_;
};

// Chases the text: the verdict, with the checks that need no reference:
// the steps replay to the final tableau, a lossy one satisfies every
// dependency, and a lossless one holds a row of a-symbols.
Lancolas_vege Lancol_es_ellenoriz(const std::string& szoveg,
                                  uint64_t korlat = kLegtobbCella) {
  auto ez = Elemez_szoveg(szoveg);
  EXPECT_TRUE(ez->ok) << ez->hiba;
  const auto fuggesek = Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek);
  Bovulo_tabla t;
  Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
  Ujrajatszo ujra(fuggesek, t);
  const Lancolas_vege v = Tobbertekes_lancol(fuggesek, t, &ujra, korlat);
  EXPECT_EQ(ujra.hiba, "") << szoveg;
  if (v == Lancolas_vege::kTul_nagy) return v;
  EXPECT_LE(uint64_t{t.sorok} * t.oszlopok,
            std::max<uint64_t>(korlat, uint64_t{ez->be.Felbontas.size()} *
                                           ez->be.Attributumok.size()))
      << szoveg;
  EXPECT_EQ(ujra.t.sorok, t.sorok) << szoveg;
  EXPECT_EQ(ujra.t.cellak, t.cellak) << szoveg;
  bool tiszta = false;
  for (uint32_t r = 0; r < t.sorok; ++r) tiszta = tiszta || t.Csak_a(r);
  EXPECT_EQ(tiszta, v == Lancolas_vege::kCel) << szoveg;
  if (v == Lancolas_vege::kFixpont) {
    Tabla vegso;
    Tablava(t, vegso);
    std::string hiba;
    EXPECT_TRUE(Ellenpelda_e(vegso, fuggesek, hiba)) << szoveg << ": " << hiba;
  }
  return v;
}

std::string Csillag(int k, bool c) {
  std::string s;
  for (int i = 0; i < k; ++i) s += "A,B" + std::to_string(i) + "\n";
  s += c ? "C\n\n" : "\n";
  for (int i = 0; i < k; ++i) s += "A->>B" + std::to_string(i) + "\n";
  return s;
}

TEST(Tobbertekes_lancol, WorkedChases) {
  const struct {
    std::string szoveg;
    bool vesztesegmentes;
  } esetek[] = {
      // A fourth normal form split: lossless only through its MVD.
      {"Kurzus,Tanar\nKurzus,Konyv\n\nKurzus->>Tanar\n", true},
      {"Kurzus,Tanar\nKurzus,Konyv\n\nTanar->>Konyv\n", false},
      // The complement: A->>C gives A->>B.
      {"A,B\nA,C\n\nA->>C\n", true},
      {"A,B\nB,C\n\nB->>A\n", true},
      {"A,B\nA,C\n\nB->>C\n", false},
      // Only the FD and the MVD together decide.
      {"A,B,C,D\nA,D,E\nB,E\n\nB->>C\nC->E\n", true},
      {"A,B,C,D\nA,D,E\nB,E\n\nB->>C\n", false},
      {"A,B,C,D\nA,D,E\nB,E\n\nC->E\nA->>B\n", false},
      // Trivial MVDs add nothing: the right side within the left, or the
      // two sides holding every attribute.
      {"A,B\nB,C\n\nA,B->>A\n", false},
      {"A,B\nB,C\n\nB->>A,C\n", false},
      // An FD that makes two rows agree lets an MVD pair them.
      {"A,B\nC,D\nA,C\n\nA->C\nC->>D\n", true},
      {"A,B\nC,D\nB,C\n\nB->C\nC->>D\nC->>A\n", true},
      {Csillag(3, false), true},
      {Csillag(3, true), false},
      {Csillag(40, false), true},
  };
  for (const auto& e : esetek) {
    const Lancolas_vege v = Lancol_es_ellenoriz(e.szoveg);
    EXPECT_EQ(v,
              e.vesztesegmentes ? Lancolas_vege::kCel : Lancolas_vege::kFixpont)
        << e.szoveg;
    // The naive chase pairs every row: only on small tableaux.
    auto ez = Elemez_szoveg(e.szoveg);
    if (ez->be.Attributumok.size() <= 6) {
      EXPECT_EQ(Referencia_vesztesegmentes(ez->be), e.vesztesegmentes)
          << e.szoveg;
    }
  }
}

// The lossy star's fixpoint holds k^(k+1) rows, and the row of C, over k+2
// columns.
TEST(Tobbertekes_lancol, RefusesToGrowPastTheLimit) {
  const struct {
    int k;
    uint64_t korlat;
    Lancolas_vege vart;
  } esetek[] = {
      {4, 1025 * 6, Lancolas_vege::kFixpont},
      {4, 1025 * 6 - 1, Lancolas_vege::kTul_nagy},
      {4, 100, Lancolas_vege::kTul_nagy},
      {5, 15626 * 7, Lancolas_vege::kFixpont},
  };
  // The greedy first phase keeps within the bound too: this goal is
  // reached in 6 rows of 4 columns, and not in 3.
  for (const auto& [korlat, vart] :
       {std::pair{uint64_t{12}, Lancolas_vege::kTul_nagy},
        std::pair{uint64_t{23}, Lancolas_vege::kTul_nagy},
        std::pair{uint64_t{24}, Lancolas_vege::kCel}}) {
    EXPECT_EQ(Lancol_es_ellenoriz("A,B\nA,C\nA,D\n\nA->>B\nA->>C\n", korlat),
              vart)
        << korlat;
  }
  for (const auto& e : esetek) {
    EXPECT_EQ(Lancol_es_ellenoriz(Csillag(e.k, true), e.korlat), e.vart)
        << e.k << " " << e.korlat;
  }
}

// Random inputs with both kinds of dependency, against the naive chase;
// larger ones, whose fixpoints grow the row tables many times over, with
// the checks that need no reference; and FD-only inputs against the FD
// chase, which shares nothing with this one.
TEST(Tobbertekes_lancol, AgreesWithTheNaiveChaseAndTheFdChase) {
  const struct {
    Meretek meretek;
    int db;
    bool referenciaval;
  } esetek[] = {
      {{4, 4, 3, 4, 2, 2, false, 60}, 3000, true},
      {{5, 5, 3, 5, 2, 2, false, 40}, 1000, true},
      {{8, 8, 4, 10, 2, 3, true, 40}, 300, false},
      {{12, 10, 6, 20, 3, 4, true, 30}, 200, false},
      {{12, 40, 4, 40, 3, 2, false, 0}, 300, false},
  };
  std::mt19937 gen(161216);
  for (const auto& e : esetek) {
    int vesztesegmentes = 0;
    for (int i = 0; i < e.db; ++i) {
      const Bontas b = Veletlen(gen, e.meretek);
      const std::string szoveg = Szoveg(b, b.fuggesek.size());
      const Lancolas_vege v = Lancol_es_ellenoriz(szoveg);
      if (HasFailure()) FAIL() << szoveg;
      if (v == Lancolas_vege::kTul_nagy) continue;
      const bool vm = v == Lancolas_vege::kCel;
      vesztesegmentes += vm;
      auto ez = Elemez_szoveg(szoveg);
      if (e.referenciaval) {
        ASSERT_EQ(vm, Referencia_vesztesegmentes(ez->be)) << szoveg;
      }
      if (!ez->be.Fuggesek.Sort_adhat_e()) {
        ASSERT_EQ(vm, Dont(ez->be) == Dontes::kVesztesegmentes) << szoveg;
      }
    }
    EXPECT_GT(vesztesegmentes, e.db / 10) << e.meretek.nevek;
    EXPECT_LT(vesztesegmentes, e.db * 9 / 10) << e.meretek.nevek;
  }
}

// Join dependencies worked by hand: supplier, part, project splits into
// three only under its JD; the JD on two of its components adds nothing;
// an MVD and the JD it stands for take the same steps.
TEST(Tobbertekes_lancol, JoinsWithJoinDependencies) {
  const struct {
    std::string be;
    Lancolas_vege vege;
    uint32_t sorok;  // in the final tableau
  } esetek[] = {
      {"S,P\nP,J\nJ,S\n\n*(S,P)(P,J)(J,S)\n", Lancolas_vege::kCel, 4},
      {"S,P\nP,J\nJ,S\n\n", Lancolas_vege::kFixpont, 3},
      {"S,P\nP,J\n\n*(S,P)(P,J)(J,S)\n", Lancolas_vege::kFixpont, 2},
      {"S,P\nS,J\n\nS->>P\n", Lancolas_vege::kCel, 3},
      {"S,P\nS,J\n\n*(S,P)(S,J)\n", Lancolas_vege::kCel, 3},
      // A JD and an FD together: C->D gives row 2 the D of row 3, and the
      // JD joins rows 1 and 2 into a row of a-symbols.
      {"A,B\nB,C\nC,D\n\n*(A,B)(B,C,D)\nC->D\n", Lancolas_vege::kCel, 4},
  };
  for (const auto& e : esetek) {
    auto ez = Elemez_szoveg(e.be);
    ASSERT_TRUE(ez->ok) << e.be << ez->hiba;
    const auto fuggesek = Oszlopokra(ez->be.Attributumok, ez->be.Fuggesek);
    Bovulo_tabla t;
    Felepit(ez->be.Attributumok, ez->be.Felbontas, t);
    EXPECT_EQ(Tobbertekes_lancol(fuggesek, t, nullptr, kLegtobbCella), e.vege)
        << e.be;
    EXPECT_EQ(t.sorok, e.sorok) << e.be;
    EXPECT_EQ(Lancol_es_ellenoriz(e.be), e.vege) << e.be;
  }
}

// A random join dependency over every attribute of the input, of up to
// `legfeljebb` components.
std::string Illesztesi(std::mt19937& gen, const Bemenet& be, int legfeljebb) {
  const int n = be.Attributumok.size();
  std::uniform_int_distribution<int> db(2, legfeljebb), nev(0, n - 1);
  std::vector<std::vector<int>> ossz(db(gen));
  for (auto& o : ossz) {
    for (int k = std::uniform_int_distribution<int>(1, 3)(gen); k > 0; --k) {
      o.push_back(nev(gen));
    }
  }
  for (int p = 0; p < n; ++p) {
    ossz[std::uniform_int_distribution<size_t>(0, ossz.size() - 1)(gen)]
        .push_back(p);
  }
  std::string s = "*";
  for (const auto& o : ossz) {
    std::string c;
    for (int p : o)
      c += (c.empty() ? "" : ",") + std::string(be.Attributumok[p]);
    s += "(" + c + ")";
  }
  return s + "\n";
}

// Random inputs with FDs, MVDs and JDs against the naive chase, and at the
// sizes where the join's tables grow, the checks that need no reference.
TEST(Tobbertekes_lancol, JoinsAsTheNaiveChaseDoes) {
  const struct {
    Meretek meretek;
    int db;
    bool referenciaval;
  } esetek[] = {
      {{4, 4, 3, 3, 2, 2, false, 30}, 1500, true},
      {{5, 4, 3, 4, 2, 2, false, 20}, 500, true},
      {{9, 8, 4, 8, 2, 3, true, 20}, 200, false},
  };
  std::mt19937 gen(171226);
  for (const auto& e : esetek) {
    int vesztesegmentes = 0, osszes = 0;
    for (int i = 0; i < e.db; ++i) {
      const Bontas b = Veletlen(gen, e.meretek);
      std::string szoveg = Szoveg(b, b.fuggesek.size());
      auto alap = Elemez_szoveg(szoveg);
      ASSERT_TRUE(alap->ok) << szoveg;
      szoveg += Illesztesi(gen, alap->be, 3);
      const Lancolas_vege v = Lancol_es_ellenoriz(szoveg);
      if (HasFailure()) FAIL() << szoveg;
      if (v != Lancolas_vege::kCel && v != Lancolas_vege::kFixpont) continue;
      const bool vm = v == Lancolas_vege::kCel;
      vesztesegmentes += vm;
      ++osszes;
      auto ez = Elemez_szoveg(szoveg);
      ASSERT_TRUE(ez->ok) << szoveg << ez->hiba;
      ASSERT_EQ(vm, Dont(ez->be) == Dontes::kVesztesegmentes) << szoveg;
      if (e.referenciaval) {
        ASSERT_EQ(vm, Referencia_vesztesegmentes(ez->be)) << szoveg;
      }
    }
    EXPECT_GT(vesztesegmentes, osszes / 10) << e.meretek.nevek;
    EXPECT_LT(vesztesegmentes, osszes * 9 / 10) << e.meretek.nevek;
  }
}

// The n-cycle *(A1,A2)(A2,A3)...(An,A1): lossless on its own components,
// lossy without one of them, where the join grows the tableau.
TEST(Tobbertekes_lancol, ChasesTheCycleOfJoins) {
  for (int n = 3; n <= 9; ++n) {
    std::string komponensek, jd = "*";
    for (int i = 0; i < n; ++i) {
      const std::string a = "A" + std::to_string(i),
                        b = "A" + std::to_string((i + 1) % n);
      komponensek += a + "," + b + "\n";
      jd += "(" + a + "," + b + ")";
    }
    EXPECT_EQ(Lancol_es_ellenoriz(komponensek + "\n" + jd + "\n"),
              Lancolas_vege::kCel)
        << n;
    const std::string hianyos = komponensek.substr(komponensek.find('\n') + 1);
    EXPECT_EQ(Lancol_es_ellenoriz(hianyos + "\n" + jd + "\n"),
              Lancolas_vege::kFixpont)
        << n;
  }
}

}  // namespace
