#include "tableau/referencia.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "run/futtatas.h"
#include "seged.h"
#include "tableau/lancolas.h"

namespace {

// Records the chase's steps.
class Naplo : public Lancolas_Figyelo {
 public:
  struct Lepes {
    uint32_t oszlop;
    Kod regi, uj;
  };
  void Lepes(uint32_t, uint32_t, uint32_t, uint32_t oszlop, Kod regi,
             Kod uj) override {
    lepesek.push_back({oszlop, regi, uj});
  }
  std::vector<struct Lepes> lepesek;
};

// Watching the chase changes nothing, and its steps, replayed on the initial
// tableau, give the final one.
void Lepesek_ellenorzese(const Bemenet& be, bool vesztesegmentes) {
  const auto fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  Tabla kezdo;
  Felepit(be.Attributumok, be.Felbontas, kezdo);
  Tabla t = kezdo;
  Naplo naplo;
  ASSERT_EQ(Lancol(fuggesek, t, &naplo), vesztesegmentes);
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

struct Meretek {
  int nevek, komponensek, komponens_hossz, fuggesek, bal_hossz;
};

// A random input over up to `m.nevek` of the names A, B, ...: components,
// then dependencies.
std::string Veletlen_bemenet(std::mt19937& gen, const Meretek& m) {
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  const int nevek = szam(1, m.nevek);
  auto oldal = [&](int db) {
    std::string s;
    for (int i = 0; i < db; ++i) {
      if (i > 0) s += ",";
      s += static_cast<char>('A' + szam(0, nevek - 1));
    }
    return s;
  };
  std::string szoveg;
  const int komponensek = szam(1, m.komponensek);
  for (int i = 0; i < komponensek; ++i) {
    szoveg += oldal(szam(1, m.komponens_hossz)) + "\n";
  }
  szoveg += "\n";
  const int fuggesek = szam(0, m.fuggesek);
  for (int i = 0; i < fuggesek; ++i) {
    szoveg += oldal(szam(1, m.bal_hossz)) + "->" + oldal(szam(1, 2)) + "\n";
  }
  return szoveg;
}

TEST(Referencia, ChaseAgreesWithTheNaiveChaseOnRandomInputs) {
  const struct {
    Meretek meretek;
    int db;
  } esetek[] = {
      {{5, 6, 3, 6, 2}, 5000},
      // Many rows and long left sides: groups merge into large ones and the
      // table of agreeing rows has to grow.
      {{12, 40, 4, 40, 3}, 60},
  };
  std::mt19937 gen(20261216);
  for (const auto& e : esetek) {
    int vesztesegmentes = 0, elemzett = 0;
    for (int i = 0; i < e.db; ++i) {
      auto ez = Elemez_szoveg(Veletlen_bemenet(gen, e.meretek));
      if (!ez->ok) continue;  // a dependency name no component holds
      const bool vart = Referencia_vesztesegmentes(ez->be);
      vesztesegmentes += vart;
      ++elemzett;
      ASSERT_EQ(Vesztesegmentes_e(ez->be), vart) << ez->szoveg;
      Lepesek_ellenorzese(ez->be, vart);
      if (HasFatalFailure()) FAIL() << ez->szoveg;
    }
    // Both verdicts must occur often, or the comparison says little.
    EXPECT_GT(vesztesegmentes, elemzett / 10) << e.meretek.komponensek;
    EXPECT_LT(vesztesegmentes, elemzett * 9 / 10) << e.meretek.komponensek;
  }
}

}  // namespace
