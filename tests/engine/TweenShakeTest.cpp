// Position shakes: bounded by the strength, repeatable from the generator's
// state, snapped when asked, and always ending where they began.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

std::vector<glm::vec3> Shake(std::uint32_t seed, glm::vec3 start, ShakeSettings shake, int* completes = nullptr) {
  Random::Global().InitState(seed);
  Scene scene;
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetLocalPosition(start);
  scene.Tweens().ShakePosition(card.GetTransform(), shake, {.onComplete = [completes] {
                                                             if (completes) ++*completes;
                                                           }});
  std::vector<glm::vec3> path;
  const int frames = static_cast<int>(std::lround(shake.duration / kStep)) + 3;
  for (int i = 0; i < frames; ++i) {
    scene.Tick(kStep);
    path.push_back(card.GetTransform().LocalPosition());
  }
  EXPECT_FALSE(scene.Tweens().IsTweening(card));
  return path;
}

TEST(TweenShake, StaysWithinTheStrengthAndReturnsExactlyToTheStart) {
  const glm::vec3 start{1, 2, 3};
  int completes = 0;
  const auto path = Shake(7, start, {.duration = 0.5f, .strength = {0.5f, 0.25f, 0.0f}, .vibrato = 20}, &completes);
  float largest = 0.0f;
  for (const glm::vec3& p : path) {
    const glm::vec3 offset = p - start;
    EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
    EXPECT_LE(std::abs(offset.y), 0.25f + 1e-5f);
    EXPECT_EQ(offset.z, 0.0f);  // an axis of no strength never moves
    largest = std::max(largest, glm::length(offset));
  }
  EXPECT_GT(largest, 0.1f);
  EXPECT_EQ(path.back(), start);
  EXPECT_EQ(completes, 1);
}

TEST(TweenShake, TheSameGeneratorStateGivesTheSamePath) {
  const ShakeSettings settings{.duration = 0.4f, .strength = glm::vec3(1.0f)};
  EXPECT_EQ(Shake(11, {}, settings), Shake(11, {}, settings));
  EXPECT_NE(Shake(11, {}, settings), Shake(12, {}, settings));
}

TEST(TweenShake, SnappingKeepsWholeUnits) {
  const auto path = Shake(3, {2, 5, 0}, {.duration = 0.5f, .strength = {3, 3, 0}, .snapping = true});
  for (const glm::vec3& p : path) EXPECT_EQ(p, glm::round(p));
  EXPECT_EQ(path.back(), glm::vec3(2, 5, 0));
}

TEST(TweenShake, FadeOutShrinksTheOffsetsTowardsTheEnd) {
  auto spread = [](const std::vector<glm::vec3>& path, std::size_t from, std::size_t to) {
    float sum = 0.0f;
    for (std::size_t i = from; i < to; ++i) sum += glm::length(path[i]);
    return sum / static_cast<float>(to - from);
  };
  const auto fading = Shake(5, {}, {.duration = 1.0f, .strength = glm::vec3(1, 1, 0), .vibrato = 10});
  const auto steady = Shake(5, {}, {.duration = 1.0f, .strength = glm::vec3(1, 1, 0), .vibrato = 10, .fadeOut = false});
  EXPECT_LT(spread(fading, 35, 45), 0.5f * spread(fading, 0, 10));
  EXPECT_GT(spread(steady, 35, 45), 0.5f * spread(steady, 0, 10));
}

}  // namespace
