#include "tableau/dontes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "seged.h"
#include "tableau/ellenpelda.h"
#include "tableau/referencia.h"

namespace {

// Counts what the decision's observer hears: chases begun and dropped.
class Szamlalo : public Dontes_figyelo {
 public:
  void Indul(const Tabla&) override { ++indul; }
  void Elvet() override { ++elvet; }
  void Lepes(uint32_t, uint32_t, uint32_t, uint32_t, Kod, Kod) override {
    ++lepes;
  }
  int indul = 0, elvet = 0, lepes = 0;
};

// "chase": decided by a chase; "implication": without one.
std::string Modszer(const Veszteseg_dontes& d) {
  return d.elmeletbol ? "implication" : "chase";
}

TEST(Dont, ChoosesTheMethodInOnePlace) {
  const struct {
    std::string bemenet;
    uint32_t lepeses_sor;  // 0: no chase whose steps are kept is tried
    Dontes dontes;
    std::string modszer;
    int indul, elvet;
  } esetek[] = {
      // FDs alone: the FD chase, whatever else is asked.
      {"A,B\nB,C\n\nB->C\n", 200, Dontes::kVesztesegmentes, "chase", 1, 0},
      {"A,B\nB,C\n\nB->C\n", 0, Dontes::kVesztesegmentes, "chase", 1, 0},
      {"A,B\nB,C\n\n", 0, Dontes::kNemVesztesegmentes, "chase", 1, 0},
      // MVDs: the chase whose steps are kept, when asked for and it ends.
      {"A,B\nA,C\n\nA->>B\n", 200, Dontes::kVesztesegmentes, "chase", 1, 0},
      // Not asked for: implication, with no chase at all.
      {"A,B\nA,C\n\nA->>B\n", 0, Dontes::kVesztesegmentes, "implication", 0, 0},
      {"A,B\nB,C\n\nA->>B\n", 0, Dontes::kNemVesztesegmentes, "implication", 0,
       0},
      // A bound too small for the chase: dropped, then implication.
      {"A,B,E\nA,C,E\nD,E\n\nA->>B\n", 3, Dontes::kNemVesztesegmentes,
       "implication", 1, 1},
      // JDs: implication does not take them; the chase decides.
      {"A,B\nB,C\nC,A\n\n*(A,B)(B,C)(C,A)\n", 0, Dontes::kVesztesegmentes,
       "chase", 1, 0},
      {"A,B\nB,C\n\n*(A,B)(B,C,A)\n", 0, Dontes::kNemVesztesegmentes, "chase",
       1, 0},
  };
  for (const auto& e : esetek) {
    const auto be = Elemez_szoveg(e.bemenet);
    ASSERT_TRUE(be->ok) << e.bemenet << be->hiba;
    const std::vector<Fugges> fuggesek =
        Oszlopokra(be->be.Attributumok, be->be.Fuggesek);
    Szamlalo sz;
    Tabla tabla;
    Dontes_modja mod;
    mod.lepeses_sor = e.lepeses_sor;
    mod.lepeses_cella = uint64_t{1} << 17;
    mod.figyelo = &sz;
    mod.tabla = &tabla;
    Veszteseg_dontes d;
    Dont(be->be, fuggesek, mod, d);
    const std::string cimke =
        e.bemenet + " bound " + std::to_string(e.lepeses_sor);
    EXPECT_EQ(d.dontes, e.dontes) << cimke;
    EXPECT_EQ(Modszer(d), e.modszer) << cimke;
    EXPECT_EQ(sz.indul, e.indul) << cimke;
    EXPECT_EQ(sz.elvet, e.elvet) << cimke;
    // A chase that decided leaves its final tableau; felbontas's form of
    // the call, with no tableau and no observer, agrees.
    if (!d.elmeletbol) {
      EXPECT_FALSE(tabla.cellak.empty()) << cimke;
    }
    EXPECT_EQ(Dont(be->be), e.dontes) << cimke;
  }
}

TEST(Kovetkezmenyt_dont, ChasesWhereItCanShowTheSteps) {
  const struct {
    std::string bemenet, cel;
    uint32_t lepeses_sor;
    bool kovetkezik, elmeletbol;
  } esetek[] = {
      {"A,B,C\n\nA->B\nB->C\n", "A->C", 200, true, false},
      {"A,B,C\n\nA->B\nB->C\n", "A->C", 0, true, true},
      {"A,B,C\n\nA->B\n", "A->C", 0, false, true},
      {"A,B,C\n\nA->>B\n", "A->>C", 200, true, false},
      {"A,B,C\n\nA->>B\n", "A->>C", 0, true, true},
      // With a JD on either side, only the chase.
      {"A,B,C\n\n*(A,B)(A,C)\n", "A->>B", 0, true, false},
      {"A,B,C\n\nA->>B\n", "*(A,B)(A,C)", 0, true, false},
      {"A,B,C\n\n", "*(A,B)(B,C)", 0, false, false},
  };
  for (const auto& e : esetek) {
    const auto be = Elemez_szoveg(e.bemenet);
    ASSERT_TRUE(be->ok) << e.bemenet << be->hiba;
    const auto celsor = Elemez_szoveg("A,B,C\n\n" + e.cel + "\n");
    ASSERT_TRUE(celsor->ok) << e.cel;
    const Fugges f = Oszlopokra(be->be.Attributumok, celsor->be.Fuggesek)[0];
    // The goal's tableau: two rows, or one for each component of a JD.
    Tabla t;
    if (f.Illesztesi()) {
      Felepit(be->be.Attributumok, celsor->be.Fuggesek.Osszetevok[0], t);
    } else {
      // Row 1 all a-symbols; row 2 on X, and for X->>Y outside X and Y.
      std::vector<bool> a2(3, false);
      for (uint32_t p = 0; p < 3; ++p) {
        const bool bal = std::count(f.bal.begin(), f.bal.end(), p) > 0;
        const bool jobb = std::count(f.jobb.begin(), f.jobb.end(), p) > 0;
        a2[p] = bal || (f.tobbertekes && !jobb);
      }
      Ket_sorbol(std::vector<bool>(3, true), a2, t);
    }
    Dontes_modja mod;
    mod.lepeses_sor = e.lepeses_sor;
    mod.lepeses_cella = uint64_t{1} << 17;
    mod.tabla = &t;
    Kovetkezmeny_dontes d;
    Kovetkezmenyt_dont(Oszlopokra(be->be.Attributumok, be->be.Fuggesek),
                       be->be.Fuggesek.Van_e_illesztesi(), f, mod, d);
    const std::string cimke = e.bemenet + " => " + e.cel;
    EXPECT_TRUE(d.kesz) << cimke;
    EXPECT_EQ(d.kovetkezik, e.kovetkezik) << cimke;
    EXPECT_EQ(d.elmeletbol, e.elmeletbol) << cimke;
  }
}

// Random inputs with FDs and MVDs, decided with and without the chase
// whose steps are kept, against the naive chase.
TEST(Dont, AgreesWithTheNaiveChaseWhicheverMethodDecides) {
  std::mt19937 gen(3);
  int elmeletbol = 0, lancbol = 0;
  for (int kor = 0; kor < 400; ++kor) {
    const int oszlopok = 3 + gen() % 4;
    std::string s;
    // Random components, and each column no component holds alone.
    std::vector<bool> benne(oszlopok, false);
    for (int k = 2 + gen() % 3; k > 0; --k) {
      std::string sor;
      for (int p = 0; p < oszlopok; ++p) {
        if (gen() % 2 == 0) continue;
        sor += std::string(sor.empty() ? "" : ",") + static_cast<char>('A' + p);
        benne[p] = true;
      }
      if (!sor.empty()) s += sor + "\n";
    }
    for (int p = 0; p < oszlopok; ++p) {
      if (!benne[p]) s += std::string(1, static_cast<char>('A' + p)) + "\n";
    }
    s += "\n";
    for (int d = gen() % 4; d > 0; --d) {
      s += std::string(1, static_cast<char>('A' + gen() % oszlopok)) +
           (gen() % 2 ? "->>" : "->") +
           std::string(1, static_cast<char>('A' + gen() % oszlopok)) + "\n";
    }
    const auto be = Elemez_szoveg(s);
    ASSERT_TRUE(be->ok) << s << be->hiba;
    const bool naiv = Referencia_vesztesegmentes(be->be);
    const std::vector<Fugges> fuggesek =
        Oszlopokra(be->be.Attributumok, be->be.Fuggesek);
    for (uint32_t sor : {0u, 200u}) {
      Tabla tabla;
      Dontes_modja mod;
      mod.lepeses_sor = sor;
      mod.lepeses_cella = uint64_t{1} << 17;
      mod.tabla = &tabla;
      Veszteseg_dontes d;
      Dont(be->be, fuggesek, mod, d);
      ASSERT_EQ(d.dontes,
                naiv ? Dontes::kVesztesegmentes : Dontes::kNemVesztesegmentes)
          << s << "bound " << sor;
      (d.elmeletbol ? elmeletbol : lancbol) += 1;
    }
  }
  // Both ways engaged.
  EXPECT_GT(elmeletbol, 50);
  EXPECT_GT(lancbol, 50);
}

TEST(Lezartat_dont, TakesTheFdClosureTheChaseOrTheBasis) {
  const struct {
    std::string bemenet;
    std::vector<uint32_t> x;
    uint32_t lepeses_sor;
    std::string lezart;  // the columns of X+, as letters
    bool elmeletbol;
    size_t fd_lepesek;
  } esetek[] = {
      {"A,B,C,D\n\nA->B\nB->C\n", {0}, 200, "ABC", false, 2},
      // With MVDs: coalescence gives A->C, by the chase or by the basis.
      {"A,B,C\n\nA->>B\nB->C\n", {0}, 200, "AC", false, 0},
      {"A,B,C\n\nA->>B\nB->C\n", {0}, 2, "AC", true, 0},
      {"A,B,C\n\nA->>B\n", {0}, 200, "A", false, 0},
      // With a JD, the chase alone, however small its bound.
      {"A,B,C\n\n*(A,B)(A,C)\nB->C\n", {0}, 2, "AC", false, 0},
  };
  for (const auto& e : esetek) {
    const auto be = Elemez_szoveg(e.bemenet);
    ASSERT_TRUE(be->ok) << e.bemenet << be->hiba;
    const uint32_t C = be->be.Attributumok.size();
    std::vector<bool> a2(C, false);
    for (uint32_t p : e.x) a2[p] = true;
    Tabla ket;
    Ket_sorbol(std::vector<bool>(C, true), a2, ket);
    Dontes_modja mod;
    mod.lepeses_sor = e.lepeses_sor;
    mod.tabla = &ket;
    Lezaras_dontes d;
    Lezartat_dont(C, Oszlopokra(be->be.Attributumok, be->be.Fuggesek),
                  be->be.Fuggesek.Sort_adhat_e(),
                  be->be.Fuggesek.Van_e_illesztesi(), e.x, mod, d);
    std::string lezart;
    for (uint32_t p = 0; p < C; ++p) {
      if (d.lezart[p]) lezart += static_cast<char>('A' + p);
    }
    const std::string cimke =
        e.bemenet + " bound " + std::to_string(e.lepeses_sor);
    EXPECT_TRUE(d.kesz) << cimke;
    EXPECT_EQ(lezart, e.lezart) << cimke;
    EXPECT_EQ(d.elmeletbol, e.elmeletbol) << cimke;
    EXPECT_EQ(d.fd_lepesek.size(), e.fd_lepesek) << cimke;
  }
}

}  // namespace
