#include "tableau/referencia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "input/beolvasas.h"
#include "seged.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"
#include "tableau/lancolas.h"
#include "tableau/veletlen.h"

namespace {

// Records the chase's steps, and checks each as it is taken: the dependency
// it names yields the column, and the two rows agree on its left side.
class Naplo : public Lancolas_Figyelo {
 public:
  Naplo(const std::vector<Fugges>& fuggesek, const Tabla& tabla)
      : fuggesek_(fuggesek), tabla_(tabla) {}
  struct Lepes {
    uint32_t oszlop;
    Kod regi, uj;
  };
  void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override {
    lepesek.push_back({oszlop, regi, uj});
    const Fugges& f = fuggesek_.at(fugges);
    if (std::find(f.jobb.begin(), f.jobb.end(), oszlop) == f.jobb.end()) {
      hiba = "dependency " + std::to_string(fugges) +
             " does not yield column " + std::to_string(oszlop);
    }
    for (uint32_t p : f.bal) {
      if (tabla_.Cella(elso, p) != tabla_.Cella(masik, p)) {
        hiba = "rows " + std::to_string(elso) + ", " + std::to_string(masik) +
               " differ in column " + std::to_string(p);
      }
    }
  }
  std::vector<struct Lepes> lepesek;
  std::string hiba;  // the last step at fault

 private:
  const std::vector<Fugges>& fuggesek_;
  const Tabla& tabla_;
};

// The fast chase against the naive one, when `referenciaval`, and two checks
// that need no reference: its steps, replayed on the initial tableau, give
// the final one; and a lossy final tableau satisfies every dependency (the
// chase reached its fixpoint).
void Ellenoriz(const std::string& szoveg, bool& vesztesegmentes,
               bool referenciaval = true) {
  auto ez = Elemez_szoveg(szoveg);
  ASSERT_TRUE(ez->ok) << ez->hiba;
  const Bemenet& be = ez->be;
  const bool vart = (Dont(be) == Dontes::kVesztesegmentes);
  vesztesegmentes = vart;
  if (referenciaval) {
    ASSERT_EQ(vart, Referencia_vesztesegmentes(be));
  }

  const auto fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  Tabla kezdo;
  Felepit(be.Attributumok, be.Felbontas, kezdo);
  Tabla t = kezdo;
  Naplo naplo(fuggesek, t);
  ASSERT_EQ(Lancol(fuggesek, t, &naplo), vart);
  ASSERT_EQ(naplo.hiba, "");
  if (!vart) {
    std::string hiba;
    ASSERT_TRUE(Ellenpelda_e(t, fuggesek, hiba)) << hiba;
  }
  for (const auto& l : naplo.lepesek) {
    ASSERT_NE(l.regi, l.uj);
    for (uint32_t r = 0; r < kezdo.sorok; ++r) {
      if (kezdo.Cella(r, l.oszlop) == l.regi) kezdo.At(r, l.oszlop).kod = l.uj;
    }
  }
  for (uint32_t r = 0; r < t.sorok; ++r) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      ASSERT_EQ(kezdo.Cella(r, p), t.Cella(r, p))
          << "row " << r << " col " << p;
    }
  }
}

TEST(Referencia, ChaseAgreesWithTheNaiveChaseOnRandomInputs) {
  const struct {
    Meretek meretek;
    int db;
    int referenciaval;  // every how many-th input is also chased naively
  } esetek[] = {
      {{5, 6, 3, 6, 2, 2}, 5000, 1},
      // Many rows and long left sides: groups merge into large ones and the
      // table of agreeing rows has to grow.
      {{12, 40, 4, 40, 3, 2}, 60, 1},
      // Medium inputs: many rows share left-hand symbols, and hundreds of
      // dependencies relabel rows that the table of agreeing rows holds
      // already, across its growth. A missed merge shows here as a lossy
      // tableau that breaks a dependency.
      {{120, 150, 12, 400, 2, 1, true}, 300, 20},
      {{150, 280, 15, 400, 2, 2, true}, 60, 30},
  };
  std::mt19937 gen(20261216);
  for (const auto& e : esetek) {
    int vesztesegmentes = 0;
    for (int i = 0; i < e.db; ++i) {
      const Bontas b = Veletlen(gen, e.meretek);
      const std::string szoveg = Szoveg(b, b.fuggesek.size());
      bool vm = false;
      Ellenoriz(szoveg, vm, i % e.referenciaval == 0);
      if (HasFatalFailure()) FAIL() << szoveg;
      vesztesegmentes += vm;
    }
    // Both verdicts must occur often, or the comparison says little.
    EXPECT_GT(vesztesegmentes, e.db / 10) << e.meretek.komponensek;
    EXPECT_LT(vesztesegmentes, e.db * 9 / 10) << e.meretek.komponensek;
  }
}

// The same input in other forms that must get the same verdict: shuffled
// components, dependencies and sides; each right side split into one
// dependency per name; every name renamed, which reorders the columns.
std::vector<Bontas> Valtozatok(const Bontas& b, std::mt19937& gen) {
  std::vector<Bontas> ki = {b};
  Bontas kevert = b;
  std::shuffle(kevert.komponensek.begin(), kevert.komponensek.end(), gen);
  std::shuffle(kevert.fuggesek.begin(), kevert.fuggesek.end(), gen);
  for (auto& f : kevert.fuggesek) {
    std::shuffle(f.bal.begin(), f.bal.end(), gen);
    std::shuffle(f.jobb.begin(), f.jobb.end(), gen);
  }
  ki.push_back(kevert);
  Bontas szetvalasztott = b;
  szetvalasztott.fuggesek.clear();
  for (const auto& f : b.fuggesek) {
    for (int y : f.jobb) szetvalasztott.fuggesek.push_back({f.bal, {y}});
  }
  ki.push_back(szetvalasztott);
  Bontas atnevezett = b;
  std::vector<int> uj(1000);
  for (int i = 0; i < 1000; ++i) uj[i] = i;
  std::shuffle(uj.begin(), uj.end(), gen);
  for (auto& k : atnevezett.komponensek) {
    for (int& a : k) a = uj[a];
  }
  for (auto& f : atnevezett.fuggesek) {
    for (int& a : f.bal) a = uj[a];
    for (int& a : f.jobb) a = uj[a];
  }
  ki.push_back(atnevezett);
  return ki;
}

// Adds dependencies one at a time until the verdict turns lossless, and
// checks the last lossy and the first lossless input, in every form. Near
// that boundary a single missed merge changes the verdict.
TEST(Referencia, ChaseAgreesAtTheBoundaryOfLosslessness) {
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{8, 8, 3, 30, 2, 1}, 300},
      {{40, 40, 25, 300, 4, 2}, 60},
      {{120, 150, 12, 400, 2, 1, true}, 12},
  };
  std::mt19937 gen(1216);
  for (const auto& e : esetek) {
    int hatarok = 0;
    for (int i = 0; i < e.db; ++i) {
      Bontas b = Veletlen(gen, e.meretek);
      const auto vm = [&](size_t n) {
        auto ez = Elemez_szoveg(Szoveg(b, n));
        return (Dont(ez->be) == Dontes::kVesztesegmentes);
      };
      if (vm(0) || !vm(b.fuggesek.size())) continue;
      // The verdict only turns one way as dependencies are added.
      size_t vesztes = 0, jo = b.fuggesek.size();
      while (jo - vesztes > 1) {
        const size_t kozep = (vesztes + jo) / 2;
        (vm(kozep) ? jo : vesztes) = kozep;
      }
      ++hatarok;
      for (size_t n : {vesztes, jo}) {
        Bontas elotag = b;
        elotag.fuggesek.resize(n);
        for (const Bontas& v : Valtozatok(elotag, gen)) {
          const std::string szoveg = Szoveg(v, v.fuggesek.size());
          bool kapott = false;
          Ellenoriz(szoveg, kapott);
          if (HasFatalFailure()) FAIL() << szoveg;
          ASSERT_EQ(kapott, n == jo) << szoveg;
        }
      }
    }
    EXPECT_GT(hatarok, e.db / 8) << e.meretek.komponensek;
  }
}

}  // namespace
