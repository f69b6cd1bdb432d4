#ifndef FELBONTAS_KOZOS_NAGY_TAR_H_
#define FELBONTAS_KOZOS_NAGY_TAR_H_

#include <cstddef>

// Storage for a tableau. On Linux a block of 2 MiB or more is mapped on
// its own, aligned to 2 MiB, and asked for transparent huge pages: a fresh
// tableau is then faulted in 2 MiB at a time, not 4 KiB. Elsewhere, and
// for small blocks, it is operator new's. Out of memory ends as operator
// new's does.
void* Nagy_foglal(size_t bajt);
void Nagy_felszabadit(void* p, size_t bajt);

template <class T>
struct Nagy_tar {
  using value_type = T;
  Nagy_tar() = default;
  template <class U>
  Nagy_tar(const Nagy_tar<U>&) {}  // NOLINT: converts as std::allocator
  T* allocate(size_t n) { return static_cast<T*>(Nagy_foglal(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { Nagy_felszabadit(p, n * sizeof(T)); }
  friend bool operator==(const Nagy_tar&, const Nagy_tar&) { return true; }
  friend bool operator!=(const Nagy_tar&, const Nagy_tar&) { return false; }
};

#endif  // FELBONTAS_KOZOS_NAGY_TAR_H_
