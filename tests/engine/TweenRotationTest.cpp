// Rotation tweens: the literal mode turns through the numbers of the Euler
// angles (so a card flip turns the chosen way), the shortest mode takes the
// shortest way; both in world and local space.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kStep = 0.1f;

struct RotationCase {
  const char* name;
  glm::vec3 from;
  glm::vec3 to;
  RotateMode mode;
  std::vector<glm::vec3> forwards;  // after each of four frames of a 0.4 s linear tween
};

class TweenRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(TweenRotation, ForwardVectorFollowsTheExpectedPath) {
  const RotationCase c = GetParam();
  Scene scene;
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetEulerAngles(c.from);
  scene.Tweens().Rotate(card.GetTransform(), c.to, {.duration = 0.4f, .ease = Ease::Linear}, c.mode);
  for (std::size_t i = 0; i < c.forwards.size(); ++i) {
    scene.Tick(kStep);
    const glm::vec3 f = card.GetTransform().Forward();
    EXPECT_NEAR(glm::distance(f, c.forwards[i]), 0.0f, 1e-4f)
        << "frame " << i + 1 << ": (" << f.x << ", " << f.y << ", " << f.z << ")";
  }
  const glm::quat end = QuatFromEuler(c.to);
  EXPECT_NEAR(std::abs(glm::dot(card.GetTransform().Rotation(), end)), 1.0f, 1e-5f);
}

// Forward of a turn y about the vertical is (sin y, 0, cos y).
const glm::vec3 kFront{0, 0, 1}, kBack{0, 0, -1}, kRight{1, 0, 0}, kLeft{-1, 0, 0};
const float kS = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Modes, TweenRotation,
    ::testing::Values(
        // 180 to -180 are the same orientation: the literal mode still turns a whole turn backwards.
        RotationCase{"LiteralWholeTurn", {0, 180, 0}, {0, -180, 0}, RotateMode::Literal, {kRight, kFront, kLeft, kBack}},
        RotationCase{"LiteralZeroTo180TurnsPositively", {0, 0, 0}, {0, 180, 0}, RotateMode::Literal,
                     {{kS, 0, kS}, kRight, {kS, 0, -kS}, kBack}},
        // The start is read back in [0, 360): 350 rather than -10, so the literal way is long.
        RotationCase{"LiteralReadsStartInZeroTo360", {0, -10, 0}, {0, 10, 0}, RotateMode::Literal,
                     {{std::sin(glm::radians(265.0f)), 0, std::cos(glm::radians(265.0f))},
                      {std::sin(glm::radians(180.0f)), 0, std::cos(glm::radians(180.0f))},
                      {std::sin(glm::radians(95.0f)), 0, std::cos(glm::radians(95.0f))},
                      {std::sin(glm::radians(10.0f)), 0, std::cos(glm::radians(10.0f))}}},
        RotationCase{"ShortestCrossesZero", {0, -10, 0}, {0, 10, 0}, RotateMode::Shortest,
                     {{std::sin(glm::radians(-5.0f)), 0, std::cos(glm::radians(-5.0f))}, kFront,
                      {std::sin(glm::radians(5.0f)), 0, std::cos(glm::radians(5.0f))},
                      {std::sin(glm::radians(10.0f)), 0, std::cos(glm::radians(10.0f))}}},
        RotationCase{"ShortestSameOrientationStaysPut", {0, 180, 0}, {0, -180, 0}, RotateMode::Shortest,
                     {kBack, kBack, kBack, kBack}},
        RotationCase{"ShortestTakesTheShortWayBelow180", {0, 0, 0}, {0, 270, 0}, RotateMode::Shortest,
                     {{std::sin(glm::radians(-22.5f)), 0, std::cos(glm::radians(-22.5f))}, {-kS, 0, kS},
                      {std::sin(glm::radians(-67.5f)), 0, std::cos(glm::radians(-67.5f))}, kLeft}}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

TEST(TweenRotationSpace, LocalRotationTurnsUnderARotatedParentWorldRotationReachesTheWorldAngle) {
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  GameObject& local = scene.CreateObject("Local", &parent.GetTransform());
  GameObject& world = scene.CreateObject("World", &parent.GetTransform());
  scene.Tweens().RotateLocal(local.GetTransform(), {0, 90, 0}, {.duration = 0.2f}, RotateMode::Literal);
  scene.Tweens().Rotate(world.GetTransform(), {0, 45, 0}, {.duration = 0.2f});
  scene.Tick(kStep);
  scene.Tick(kStep);
  EXPECT_NEAR(local.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(local.GetTransform().EulerAngles().y, 180.0f, 1e-3f);
  EXPECT_NEAR(world.GetTransform().EulerAngles().y, 45.0f, 1e-3f);
}

}  // namespace
