// The engine's seeded random generator. Deals must replay identically from
// their seed on every platform and standard library, so the algorithm is fixed
// here and never changes: PCG32 (XSH-RR output of a 64-bit LCG, multiplier
// 6364136223846793005, increment 1442695040888963407), seeded from a 32-bit
// seed with the reference seeding (state 0, step, add seed, step).
//   Range(min, max)   integer in [min, max), unbiased by rejection; min when max <= min
//   Range(minF, maxF) float in [min, max], from 24 random bits
// The game shares one generator, Random::Global(), as its deals require; it
// starts from the system's entropy, so each launch draws other seeds.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) { InitState(seed); }

  void InitState(std::uint32_t seed);
  std::uint32_t NextUInt();
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  static Random& Global();

 private:
  std::uint64_t state_ = 0;
};

}  // namespace engine
