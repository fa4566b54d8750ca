#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::InitState(std::uint32_t seed) {
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Reject the top sliver so that every value is equally likely.
  const std::uint32_t threshold = (0u - span) % span;
  std::uint32_t r;
  do {
    r = NextUInt();
  } while (r < threshold);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float unit = static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random& Random::Global() {
  // From the system's entropy: a generator starting from a fixed state would
  // deal the same first match on every launch. --random-seed makes a run
  // repeatable by seeding it again.
  static Random global(std::random_device{}());
  return global;
}

}  // namespace engine
