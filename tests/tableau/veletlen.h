#ifndef FELBONTAS_TESTS_TABLEAU_VELETLEN_H_
#define FELBONTAS_TESTS_TABLEAU_VELETLEN_H_

#include <random>
#include <string>
#include <vector>

// An input as attribute numbers, so that it can be varied and written out
// under any names.
struct Bontas {
  std::vector<std::vector<int>> komponensek;
  struct Fugg {
    std::vector<int> bal, jobb;
    bool tobbertekes = false;
  };
  std::vector<Fugg> fuggesek;
};

inline std::string Attr_nev(int a) {
  std::string s(1, static_cast<char>('A' + a % 26));
  if (a >= 26) s += std::to_string(a / 26);
  return s;
}

inline std::string Lista(const std::vector<int>& attr) {
  std::string s;
  for (int a : attr) s += (s.empty() ? "" : ",") + Attr_nev(a);
  return s;
}

inline std::string Szoveg(const Bontas& b, size_t fuggesek) {
  std::string s;
  for (const auto& k : b.komponensek) s += Lista(k) + "\n";
  s += "\n";
  for (size_t d = 0; d < fuggesek; ++d) {
    s += Lista(b.fuggesek[d].bal) + (b.fuggesek[d].tobbertekes ? "->>" : "->") +
         Lista(b.fuggesek[d].jobb) + "\n";
  }
  return s;
}

struct Meretek {
  int nevek, komponensek, komponens_hossz, fuggesek, bal_hossz, jobb_hossz;
  bool kozepes = false;  // at least half as many names, rows and dependencies
  int tobbertekes = 0;   // percent of the dependencies that are multivalued
};

// A random input over up to `m.nevek` names. Every name a dependency uses
// occurs in some component, so the input always parses.
inline Bontas Veletlen(std::mt19937& gen, const Meretek& m) {
  auto szam = [&gen](int tol, int ig) {
    return std::uniform_int_distribution<int>(tol, ig)(gen);
  };
  auto legfeljebb = [&](int ig) { return szam(m.kozepes ? ig / 2 : 1, ig); };
  const int nevek = legfeljebb(m.nevek);
  auto oldal = [&](int db) {
    std::vector<int> v;
    for (int i = 0; i < db; ++i) v.push_back(szam(0, nevek - 1));
    return v;
  };
  Bontas b;
  const int komponensek = legfeljebb(m.komponensek);
  for (int i = 0; i < komponensek; ++i) {
    b.komponensek.push_back(oldal(szam(1, m.komponens_hossz)));
  }
  std::vector<bool> van(nevek);
  for (const auto& k : b.komponensek) {
    for (int a : k) van[a] = true;
  }
  auto ismert = [&](std::vector<int> v) {
    for (int& a : v) {
      while (!van[a]) a = (a + 1) % nevek;
    }
    return v;
  };
  const int fuggesek = m.kozepes ? legfeljebb(m.fuggesek) : szam(0, m.fuggesek);
  for (int i = 0; i < fuggesek; ++i) {
    b.fuggesek.push_back({ismert(oldal(szam(1, m.bal_hossz))),
                          ismert(oldal(szam(1, m.jobb_hossz))),
                          szam(0, 99) < m.tobbertekes});
  }
  return b;
}

#endif  // FELBONTAS_TESTS_TABLEAU_VELETLEN_H_
