/*
 * Serves blocks by size: on Linux from 2 MiB up by a mapping trimmed to alignment, below that by
 * operator new. Release picks its way from the byte count it is given, so the caller passes the
 * count it allocated with.
 */
#include "kozos/nagy_tar.h"

#include <cstdint>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define FELBONTAS_NAGY_LAPOK 1
#endif

namespace {

constexpr size_t kLap = size_t{2} << 20;

#ifdef FELBONTAS_NAGY_LAPOK
// Exactly 2 MiB stays 2 MiB; one byte more gives 4 MiB.
size_t Kerekit(size_t bajt) { return (bajt + kLap - 1) / kLap * kLap; }
#endif

}  // namespace

void* Nagy_foglal(size_t bajt) {
#ifdef FELBONTAS_NAGY_LAPOK
  if (bajt >= kLap) {
    // One page more than asked, then the ends cut off to leave it aligned.
    const size_t meret = Kerekit(bajt);
    void* p = mmap(nullptr, meret + kLap, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
      const uintptr_t eleje = reinterpret_cast<uintptr_t>(p);
      const uintptr_t igazitott = (eleje + kLap - 1) / kLap * kLap;
      if (igazitott > eleje) munmap(p, igazitott - eleje);
      // The two cuts add up to one page: a mapping that starts 0.5 MiB past a boundary loses 1.5
      // MiB in front and 0.5 MiB here.
      const size_t farok = eleje + kLap - igazitott;
      if (farok > 0) {
        munmap(reinterpret_cast<void*>(igazitott + meret), farok);
      }
      void* q = reinterpret_cast<void*>(igazitott);
      madvise(q, meret, MADV_HUGEPAGE);
      return q;
    }
  }
#endif
  return ::operator new(bajt);
}

void Nagy_felszabadit(void* p, size_t bajt) {
#ifdef FELBONTAS_NAGY_LAPOK
  if (bajt >= kLap) {
    munmap(p, Kerekit(bajt));
    return;
  }
#endif
  ::operator delete(p);
}
