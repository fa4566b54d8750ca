// The variant pick: one draw from the shared generator, so a seeded run picks
// the same variants and the deal's generator moves on by exactly one number.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "audio/RandomUtils.h"
#include "engine/core/Random.h"

namespace klondike {
namespace {

TEST(RandomUtils, CallsTheActionOfOneDrawFromTheSharedGenerator) {
  struct Range {
    int min, max;
  };
  for (const Range range : {Range{0, 2}, Range{1, 4}, Range{0, 5}}) {
    for (std::uint32_t seed : {0u, 1u, 7u, 1234567u}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", [" << range.min << ", " << range.max << ")");
      // A second generator with the same seed foretells the pick. The upper bound is exclusive:
      // [1, 4) can give 1, 2 or 3, so actions 0 and 4 must stay uncalled.
      engine::Random reference(seed);
      const int expected = reference.Range(range.min, range.max);
      engine::Random::Global().InitState(seed);
      std::array<int, 5> calls{};
      std::array<std::function<void()>, 5> actions;
      for (int k = 0; k < 5; ++k) actions[k] = [&calls, k] { ++calls[k]; };

      RandomUtils::RandomizeAction(range.min, range.max, actions);
      for (int k = 0; k < 5; ++k) EXPECT_EQ(calls[k], k == expected ? 1 : 0) << "action " << k;
      // The next numbers agree only if the shared generator has moved as far as the reference,
      // which drew once.
      EXPECT_EQ(engine::Random::Global().NextUInt(), reference.NextUInt()) << "exactly one draw";
    }
  }
}

TEST(RandomUtils, BothVariantsComeUpAcrossSeeds) {
  std::array<int, 2> calls{};
  const std::array<std::function<void()>, 2> actions = {[&] { ++calls[0]; }, [&] { ++calls[1]; }};
  // The seeds are fixed, so the outcome is the same on every run. Of the 64 picks each variant
  // must get at least 17, a loose bound around the even split of 32.
  for (std::uint32_t seed = 0; seed < 64; ++seed) {
    engine::Random::Global().InitState(seed);
    RandomUtils::RandomizeAction(0, 2, actions);
  }
  EXPECT_EQ(calls[0] + calls[1], 64);
  EXPECT_GT(calls[0], 16);
  EXPECT_GT(calls[1], 16);
}

}  // namespace
}  // namespace klondike
