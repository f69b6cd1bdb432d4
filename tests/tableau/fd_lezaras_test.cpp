#include "tableau/fd_lezaras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "elemzes/fd_lista.h"

namespace {

// "AB->C" over the columns A, B, C, ...; "->C" has an empty left side.
Fugges Olvas(const std::string& s) {
  Fugges f;
  const size_t nyil = s.find("->");
  for (size_t i = 0; i < nyil; ++i) f.bal.push_back(s[i] - 'A');
  for (size_t i = nyil + 2; i < s.size(); ++i) f.jobb.push_back(s[i] - 'A');
  return f;
}

std::string Betui(std::vector<uint32_t> oszlopok) {
  std::sort(oszlopok.begin(), oszlopok.end());
  std::string ki;
  for (uint32_t p : oszlopok) ki += static_cast<char>('A' + p);
  return ki;
}

// X+ by applying the FDs until none adds a column.
std::vector<char> Naiv(uint32_t oszlopok, const std::vector<Fugges>& fd,
                       const std::vector<uint32_t>& x) {
  std::vector<char> benne(oszlopok, 0);
  for (uint32_t p : x) benne[p] = 1;
  for (bool nott = true; nott;) {
    nott = false;
    for (const Fugges& f : fd) {
      if (!std::all_of(f.bal.begin(), f.bal.end(),
                       [&](uint32_t p) { return benne[p] != 0; })) {
        continue;
      }
      for (uint32_t y : f.jobb) {
        if (!benne[y]) nott = true;
        benne[y] = 1;
      }
    }
  }
  return benne;
}

TEST(FdLezaro, ClosesAndSaysWhichFdAddedWhat) {
  const struct {
    std::vector<std::string> fd;
    std::string x, lezart, lepesek;  // lepesek: "i:added ..." in firing order
  } esetek[] = {
      {{"A->B", "B->C"}, "A", "ABC", "0:B 1:C"},
      {{"B->C", "A->B"}, "A", "ABC", "1:B 0:C"},
      {{"AB->C"}, "A", "A", ""},
      {{"AB->C", "A->B"}, "A", "ABC", "1:B 0:C"},
      // An empty left side fires whatever X is, and first.
      {{"->A", "A->B"}, "", "AB", "0:A 1:B"},
      {{"C->D", "->A"}, "C", "ACD", "1:A 0:D"},
      // A left-hand column written twice comes in once.
      {{"AA->B"}, "A", "AB", "0:B"},
      // An FD that adds nothing new is not heard.
      {{"A->A", "A->BC", "B->C"}, "A", "ABC", "1:BC"},
      {{"A->B"}, "", "", ""},
      {{}, "AC", "AC", ""},
  };
  for (const auto& e : esetek) {
    std::vector<Fugges> fd;
    for (const std::string& s : e.fd) fd.push_back(Olvas(s));
    std::vector<uint32_t> x;
    for (char c : e.x) x.push_back(c - 'A');
    Fd_lezaro_lista lezaro(4, fd);
    std::string lepesek;
    lezaro.Lezar(x, [&](uint32_t i, size_t eleje) {
      const std::vector<uint32_t>& l = lezaro.Lezart();
      lepesek += (lepesek.empty() ? "" : " ") + std::to_string(i) + ":" +
                 Betui({l.begin() + eleje, l.end()});
    });
    std::string cimke = e.x + " under";
    for (const std::string& s : e.fd) cimke += " " + s;
    EXPECT_EQ(Betui(lezaro.Lezart()), e.lezart) << cimke;
    EXPECT_EQ(lepesek, e.lepesek) << cimke;
  }
}

// Random FDs over up to 64 columns, some with empty or repeated left-hand
// columns, each of many sets closed by one closer kept in each form, the
// list and the bitset, against the naive fixpoint.
TEST(FdLezaro, AgreesWithTheNaiveClosureInBothForms) {
  std::mt19937 gen(11);
  for (int kor = 0; kor < 300; ++kor) {
    const uint32_t n = 2 + gen() % (kor < 200 ? 8 : 63);
    std::vector<Fugges> fd(gen() % (3 * n));
    std::vector<Fd> bitek;
    for (Fugges& f : fd) {
      for (uint32_t k = gen() % 4; k > 0; --k) f.bal.push_back(gen() % n);
      f.jobb.push_back(gen() % n);
      Fd b;
      for (uint32_t p : f.bal) b.bal |= Bit(p);
      b.jobb = f.jobb[0];
      bitek.push_back(b);
    }
    Fd_lezaro_lista lista(n, fd);
    Lezaras bitset(bitek);
    for (int proba = 0; proba < 20; ++proba) {
      std::vector<uint32_t> x;
      Halmaz xh = 0;
      for (uint32_t k = gen() % 4; k > 0; --k) {
        x.push_back(gen() % n);
        xh |= Bit(x.back());
      }
      const std::vector<char> naiv = Naiv(n, fd, x);
      Halmaz naiv_h = 0;
      for (uint32_t p = 0; p < n; ++p) {
        if (naiv[p]) naiv_h |= Bit(p);
      }
      lista.Lezar(x);
      std::vector<char> kapott(n, 0);
      for (uint32_t p : lista.Lezart()) kapott[p] = 1;
      ASSERT_EQ(kapott, naiv) << "round " << kor << " set " << proba;
      ASSERT_EQ(bitset(xh), naiv_h) << "round " << kor << " set " << proba;
      // Stopping early where a set is found to lie in X+, and not where
      // it does not.
      const Halmaz s = naiv_h & (gen() | (Halmaz{1} << (gen() % n)));
      ASSERT_TRUE(bitset.Resze_lezartjanak(s, xh)) << "round " << kor;
      const Halmaz kivul = ~naiv_h & ((n == 64 ? 0 : Halmaz{1} << n) - 1);
      if (kivul != 0) {
        const Halmaz t = s | (kivul & (~kivul + 1));
        ASSERT_FALSE(bitset.Resze_lezartjanak(t, xh)) << "round " << kor;
      }
    }
  }
}

// The minimal cover's way: one closer kept while left sides lose columns
// and FDs are left out, against a fresh naive closure each time.
TEST(FdLezaro, FollowsLeftSidesAsTheyShrink) {
  std::mt19937 gen(5);
  for (int kor = 0; kor < 200; ++kor) {
    const uint32_t n = 2 + gen() % 20;
    std::vector<Fd> fd(1 + gen() % (2 * n));
    for (Fd& f : fd) {
      f.bal = 0;
      for (uint32_t k = 1 + gen() % 4; k > 0; --k) f.bal |= Bit(gen() % n);
      f.jobb = gen() % n;
    }
    Lezaras lezart(fd);
    std::vector<char> ki(fd.size(), 0);
    for (int lepes = 0; lepes < 40; ++lepes) {
      const uint32_t i = gen() % fd.size();
      if (gen() % 3 == 0) {
        ki[i] = !ki[i];
        lezart.Kihagy(i, ki[i] != 0);
      } else if (fd[i].bal != 0) {
        const uint32_t p = static_cast<uint32_t>(__builtin_ctzll(fd[i].bal));
        fd[i].bal &= ~Bit(p);
        lezart.Baljat_vesztette(i, p);
      }
      const Halmaz x = gen() & ((Halmaz{1} << n) - 1);
      Halmaz naiv = x;
      for (bool nott = true; nott;) {
        nott = false;
        for (size_t j = 0; j < fd.size(); ++j) {
          if (!ki[j] && Resze(fd[j].bal, naiv) && !(naiv & Bit(fd[j].jobb))) {
            naiv |= Bit(fd[j].jobb);
            nott = true;
          }
        }
      }
      ASSERT_EQ(lezart(x), naiv) << "round " << kor << " step " << lepes;
    }
  }
}

}  // namespace
