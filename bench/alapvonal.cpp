// The rates a tableau's chase is measured against, on this machine: how
// many cells a second a fresh block takes as it is first written (its pages
// faulted in, as a new process's tableau's are), and how many a second a
// block already in memory is read and written in one pass, in the tableau's
// own cells. The best of three of each. Prints
// "FIRST_TOUCH_CELLS_PER_S STREAMING_CELLS_PER_S" for CELLS cells.
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "tableau/tabla.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: felbontas-alapvonal CELLS\n", stderr);
    return 2;
  }
  const size_t n = std::strtoull(argv[1], nullptr, 10);
  const size_t bajt = std::max<size_t>(n, 1) * sizeof(Tabla::Hely);
  using Ora = std::chrono::steady_clock;
  double elso = 1e30, atfutas = 1e30;
  uint64_t ellenorzo = 0;
  for (int kor = 0; kor < 3; ++kor) {
    // Mapped afresh each time: a freed block the allocator hands back
    // would be in memory already.
    void* p = mmap(nullptr, bajt, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return 1;
    Tabla::Hely* v = static_cast<Tabla::Hely*>(p);
    const auto t0 = Ora::now();
    for (size_t i = 0; i < n; ++i) {
      new (v + i) Tabla::Hely{static_cast<Kod>(i), static_cast<uint32_t>(i), 1};
    }
    const auto t1 = Ora::now();
    for (size_t i = 0; i < n; ++i) v[i].kod += v[i].kovetkezo;
    const auto t2 = Ora::now();
    ellenorzo += n > 0 ? v[n / 2].kod : 0;
    munmap(p, bajt);
    elso = std::min(elso, std::chrono::duration<double>(t1 - t0).count());
    atfutas = std::min(atfutas, std::chrono::duration<double>(t2 - t1).count());
  }
  std::printf("%.0f %.0f\n", n / elso, n / atfutas);
  // Read, so that the passes are not left out.
  return ellenorzo == 1 ? 1 : 0;
}
