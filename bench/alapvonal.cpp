// The rates a tableau's chase is measured against, on this machine: how
// many cells a second a fresh block takes as it is first written (its pages
// faulted in, as a new tableau's are), and how many a second a block
// already in memory is read and written in one pass, in the tableau's own
// cells. Prints
// "FIRST_TOUCH_CELLS_PER_S STREAMING_CELLS_PER_S" for CELLS cells.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tableau/tabla.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: felbontas-alapvonal CELLS\n", stderr);
    return 2;
  }
  const size_t n = std::strtoull(argv[1], nullptr, 10);
  using Ora = std::chrono::steady_clock;
  double elso = 1e30, atfutas = 1e30;
  uint64_t ellenorzo = 0;
  for (int kor = 0; kor < 3; ++kor) {
    const auto t0 = Ora::now();
    std::vector<Tabla::Hely> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      v.push_back({static_cast<Kod>(i), static_cast<uint32_t>(i), 1});
    }
    const auto t1 = Ora::now();
    for (Tabla::Hely& h : v) h.kod += h.kovetkezo;
    const auto t2 = Ora::now();
    ellenorzo += v[n / 2].kod;
    elso = std::min(elso, std::chrono::duration<double>(t1 - t0).count());
    atfutas = std::min(atfutas, std::chrono::duration<double>(t2 - t1).count());
  }
  std::printf("%.0f %.0f\n", n / elso, n / atfutas);
  return ellenorzo == 1 ? 1 : 0;
}
