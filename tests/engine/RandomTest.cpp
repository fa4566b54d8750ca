#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// These sequences pin the generator forever: every stored seed must replay the
// same deal on every platform, so a change here breaks players' saved games.
TEST(Random, GoldenRawSequenceForSeed42) {
  Random r(42);
  const std::vector<std::uint32_t> expected{0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu, 0x44215383u};
  for (std::uint32_t value : expected) EXPECT_EQ(r.NextUInt(), value);
}

TEST(Random, GoldenShuffleDrawsForSeed42) {
  Random r;
  r.InitState(42);
  const std::vector<int> expected{14, 20, 35, 44, 45, 27, 34, 26, 16, 36};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(r.Range(0, 52 - i), expected[i]) << "draw " << i;
}

TEST(Random, GoldenSeedDrawsForSeed1) {
  Random r(1);
  EXPECT_EQ(r.Range(1, 2147483647), 1412771200);
  EXPECT_EQ(r.Range(1, 2147483647), 1791099447);
  EXPECT_EQ(r.Range(1, 2147483647), 124312909);
}

TEST(Random, ReinitialisingReplaysTheSequence) {
  Random r(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(r.Range(-5, 5));
  r.InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.Range(-5, 5), first[i]);
}

TEST(Random, RangesStayInBounds) {
  Random r(3);
  for (int i = 0; i < 10000; ++i) {
    const int n = r.Range(-3, 4);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 4);
    const float f = r.Range(-20.0f, 20.0f);
    ASSERT_GE(f, -20.0f);
    ASSERT_LE(f, 20.0f);
  }
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatRangeReachesBothEnds) {
  // 24 random bits over 2^24 - 1 steps: 0 and 1 are both possible.
  Random r(11);
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 2000000; ++i) {
    const float v = r.Value();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 1e-5f);
  EXPECT_GT(highest, 1.0f - 1e-5f);
}

}  // namespace
