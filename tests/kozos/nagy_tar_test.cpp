#include "kozos/nagy_tar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Blocks on either side of the 2 MiB line keep what is written to their
// first and last cell, and a vector that grows across the line keeps its
// elements.
TEST(Nagy_tar, KeepsWhatIsWrittenOnEitherSideOfTheLine) {
  const size_t lap = size_t{2} << 20;
  for (size_t bajt : {size_t{8}, size_t{4096}, lap - 1, lap, lap + 1,
                      3 * lap + 12345}) {
    const size_t n = (bajt + 3) / 4;
    uint32_t* p = static_cast<uint32_t*>(Nagy_foglal(n * 4));
    ASSERT_NE(p, nullptr) << bajt;
    p[0] = 7;
    p[n - 1] = 9;
    EXPECT_EQ(p[0], 7u) << bajt;
    EXPECT_EQ(p[n - 1], 9u) << bajt;
#if defined(__linux__)
    if (n * 4 >= lap) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % lap, 0u) << bajt;
    }
#endif
    Nagy_felszabadit(p, n * 4);
  }
  std::vector<uint32_t, Nagy_tar<uint32_t>> v;
  for (uint32_t i = 0; i < (3u << 20); ++i) v.push_back(i);
  bool jo = true;
  for (uint32_t i = 0; i < v.size(); ++i) jo = jo && v[i] == i;
  EXPECT_TRUE(jo);
}

}  // namespace
