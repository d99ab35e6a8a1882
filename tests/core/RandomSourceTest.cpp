#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// The generator's draws from a seed, worked out by hand from x = x * 214013 + 2531011.
std::vector<int> drawsByHand(std::uint32_t x, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    x = x * 214013u + 2531011u;
    out.push_back(static_cast<int>((x >> 16) & 0x7FFF));
  }
  return out;
}

}  // namespace

TEST(RandomSource, GivesTheGeneratorsDrawsAndStartsAgainWhenSeeded) {
  // Seed 1 is the first state of the random-call, lead and play sources; 0xFFFFFFFF wraps.
  for (std::uint32_t seed : {0u, 1u, 32u, 12345u, 0xFFFFFFFFu}) {
    CRandomSource source(seed);
    std::vector<int> got;
    for (int i = 0; i < 50; ++i) got.push_back(source.mNext());
    EXPECT_EQ(got, drawsByHand(seed, 50)) << seed;
    source.mSeed(seed);
    EXPECT_EQ(source.mNext(), got.front()) << seed;
  }
  EXPECT_EQ(CRandomSource(1).mNext(), 41);
}

TEST(RandomSource, ASharedSourceHandsEveryDrawOnceAcrossThreads) {
  CSharedRandomSource shared(7);
  std::vector<int> a, b;
  std::thread ta([&] { for (int i = 0; i < 2000; ++i) a.push_back(shared.mNext()); });
  std::thread tb([&] { for (int i = 0; i < 2000; ++i) b.push_back(shared.mNext()); });
  ta.join();
  tb.join();
  a.insert(a.end(), b.begin(), b.end());
  std::vector<int> want = drawsByHand(7, 4000);
  std::sort(a.begin(), a.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(a, want);
}
