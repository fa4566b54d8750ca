// The backdrop's components: the parallax at rest and under tilt (device or
// pointer), and the sprite stretched over the screen.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "animation/Parallax.h"
#include "animation/SpriteResizer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec3 kRest{2.0f, -1.0f, 5.0f};

class ParallaxTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Input::Reset(); }
  void TearDown() override { engine::Input::Reset(); }

  Parallax& AddParallax(Parallax::Settings settings) {
    engine::GameObject& object = scene_.CreateObject("Backdrop");
    object.GetTransform().SetPosition(kRest);
    return object.AddComponent<Parallax>(settings);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Input::BeginFrame();
      scene_.Tick(kFrame);
    }
  }
  glm::vec3 Position(const Parallax& parallax) const { return parallax.GetTransform().Position(); }

  engine::Scene scene_;
};

TEST_F(ParallaxTest, DeviceHeldAsAtStartKeepsTheObjectAtRest) {
  engine::Input::SetAcceleration({0.1f, -0.7f, -0.7f});
  Parallax& parallax = AddParallax({.source = TiltReading::Source::Accelerometer});
  Frames(30);
  EXPECT_FALSE(parallax.GyroEnabled());
  EXPECT_EQ(Position(parallax), kRest);
}

TEST_F(ParallaxTest, TiltMovesTheObjectAShareOfTheWayEachFrameAndNoFartherThanItsOffset) {
  engine::Input::SetAcceleration({0.0f, 0.0f, -1.0f});
  Parallax& parallax = AddParallax({.source = TiltReading::Source::Accelerometer});
  Frames(1);
  // Tipped a little to the right and towards the player: the target is 0.1 left and 0.05 down.
  engine::Input::SetAcceleration({-0.1f, -0.05f, -1.0f});
  Frames(1);
  EXPECT_NEAR(Position(parallax).x, kRest.x - 0.1f * 0.3f, 1e-5f);
  EXPECT_NEAR(Position(parallax).y, kRest.y - 0.05f * 0.3f, 1e-5f);
  Frames(60);
  EXPECT_NEAR(Position(parallax).x, kRest.x - 0.1f, 1e-4f);
  EXPECT_NEAR(Position(parallax).y, kRest.y - 0.05f, 1e-4f);
  EXPECT_FLOAT_EQ(Position(parallax).z, kRest.z);
  // Far over: held at the largest offset.
  engine::Input::SetAcceleration({0.9f, -0.9f, -0.3f});
  Frames(60);
  EXPECT_FLOAT_EQ(Position(parallax).x, kRest.x + 0.25f);
  EXPECT_FLOAT_EQ(Position(parallax).y, kRest.y - 0.25f);
  // Upright again: back to rest.
  engine::Input::SetAcceleration({0.0f, 0.0f, -1.0f});
  Frames(120);
  EXPECT_NEAR(glm::length(Position(parallax) - kRest), 0.0f, 1e-4f);
}

TEST_F(ParallaxTest, AUserInterfaceElementCountsInPixels) {
  Parallax& parallax = AddParallax({.isUIElement = true, .source = TiltReading::Source::Accelerometer});
  Frames(1);
  EXPECT_FLOAT_EQ(parallax.Speed(), 100.0f);
  EXPECT_EQ(parallax.MaxOffset(), glm::vec3(25.0f, 25.0f, 0.0f));
  engine::Input::SetAcceleration({0.1f, 0.0f, -1.0f});
  Frames(120);
  EXPECT_NEAR(Position(parallax).x, kRest.x + 10.0f, 1e-3f);
}

TEST_F(ParallaxTest, WithoutSensorsThePointerStandsInAndNoInputKeepsItAtRest) {
  engine::Screen::SetSize(540, 1110);
  Parallax& parallax = AddParallax({.source = TiltReading::Source::Pointer});
  Frames(30);
  EXPECT_EQ(Position(parallax), kRest) << "no pointer yet";
  // The pointer in the middle of the screen is the device at rest.
  engine::Input::QueuePointer(engine::PointerAction::Move, 0, {270.0f, 555.0f});
  Frames(30);
  EXPECT_NEAR(glm::length(Position(parallax) - kRest), 0.0f, 1e-4f);
  // At the right edge, a little above the middle.
  engine::Input::QueuePointer(engine::PointerAction::Move, 0, {540.0f, 555.0f + 0.25f * 555.0f});
  Frames(60);
  EXPECT_NEAR(Position(parallax).x, kRest.x + 0.25f, 1e-4f) << "0.3 of tilt, held at the offset";
  EXPECT_NEAR(Position(parallax).y, kRest.y + 0.25f * TiltReading::POINTER_TILT, 1e-4f);
}

// --- the full-screen sprite ---

struct ResizeCase {
  bool orthographic;
  bool fullscreen;
  glm::vec3 scale;
};

class SpriteResizerTest : public ::testing::TestWithParam<ResizeCase> {
 protected:
  void TearDown() override { engine::Screen::SetSize(540, 1110); }
};

TEST_P(SpriteResizerTest, StretchesTheSpriteOverTheScreenOnlyWhenFullScreen) {
  engine::Screen::SetSize(1080, 2220);
  engine::Scene scene;
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetOrthographic(GetParam().orthographic);
  camera.SetOrthographicSize(5.0f);
  engine::GameObject& backdrop = scene.CreateObject("Backdrop");
  backdrop.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
  // 2 x 3 world units.
  std::vector<std::uint8_t> pixels(200 * 300 * 4, 255);
  backdrop.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Add("ResizedBackdrop", 200, 300, pixels));
  backdrop.AddComponent<SpriteResizer>(GetParam().fullscreen);
  scene.Tick(kFrame);
  const glm::vec3 scale = backdrop.GetTransform().LocalScale();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], GetParam().scale[axis], 1e-4f) << axis;
}

// Orthographic: o = 5; perspective (60 degrees) at 20 units: o = 20 tan 30.
const float kPerspectiveHalf = 20.0f * std::tan(glm::radians(30.0f));
INSTANTIATE_TEST_SUITE_P(
    Cameras, SpriteResizerTest,
    ::testing::Values(ResizeCase{true, true, {10.0f / 2220.0f * 1080.0f / 2.0f, 10.0f / 3.0f, 0.0f}},
                      ResizeCase{false, true,
                                 {2.0f * kPerspectiveHalf / 2220.0f * 1080.0f / 2.0f, 2.0f * kPerspectiveHalf / 3.0f,
                                  0.0f}},
                      ResizeCase{true, false, {1.0f, 1.0f, 1.0f}}));

}  // namespace
}  // namespace klondike
