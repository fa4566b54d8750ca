// The camera's aspect factor and its four placements on screens of three
// shapes, the completion of its moves, and a reset while a move runs.
#include <gtest/gtest.h>

#include <functional>

#include <glm/glm.hpp>

#include "animation/CameraAnimation.h"
#include "animation/CameraResolutionHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace klondike {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ScreenShape {
  int width;
  int height;
  float factor;
  // The flat view's height: below the table's middle on phones, above it on wider screens.
  float flatY;
};

class CameraAnimationTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    eye_ = &scene_.CreateObject("Main Camera");
    eye_->GetTransform().SetPosition({1.0f, 2.0f, -30.0f});
    eye_->GetTransform().SetEulerAngles({10.0f, 0.0f, 0.0f});
    eye_->AddComponent<engine::Camera>().SetMain(true);
    handler_ = &eye_->AddComponent<CameraResolutionHandler>();
    camera_ = &eye_->AddComponent<CameraAnimation>(*handler_);
  }
  void TearDown() override { engine::Screen::SetSize(540, 1110); }

  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene_.Tick(kFrame);
  }
  void ExpectPlacement(glm::vec3 position, glm::vec3 euler) const {
    EXPECT_NEAR(glm::length(eye_->GetTransform().Position() - position), 0.0f, 1e-3f);
    const glm::vec3 seen = eye_->GetTransform().EulerAngles();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(engine::DeltaAngle(seen[axis], euler[axis]), 0.0f, 1e-2f);
  }

  engine::Scene scene_;
  engine::GameObject* eye_ = nullptr;
  CameraResolutionHandler* handler_ = nullptr;
  CameraAnimation* camera_ = nullptr;
};

TEST_P(CameraAnimationTest, AspectFactorAndFlatViewFollowTheScreensShape) {
  const float f = handler_->AspectRatioFactor();
  EXPECT_NEAR(f, GetParam().factor, 1e-3f);
  const glm::vec3 flat = handler_->Camera2DPosition();
  EXPECT_NEAR(flat.x, 0.0f, 1e-5f);
  EXPECT_NEAR(flat.y, GetParam().flatY, 1e-3f);
  EXPECT_NEAR(flat.z, -27.0f * f, 1e-3f);
  EXPECT_EQ(handler_->Camera3DPosition(), glm::vec3(0.0f, -15.0f, -10.0f)) << "no correction";
  EXPECT_EQ(handler_->Camera3DRotation(), glm::vec3(-60.0f, 0.0f, 0.0f));
}

TEST_P(CameraAnimationTest, EachMoveTakesPointTwoSecondsAndLandsOnItsPlacement) {
  const float f = GetParam().factor;
  const glm::vec3 centre{-3.15f, 0.5f, 0.0f};
  struct Move {
    std::function<void(std::function<void()>)> start;
    glm::vec3 position;
    glm::vec3 euler;
    int completions;
  };
  const Move moves[] = {
      {[&](auto done) { camera_->FocusOnFoundations(centre, std::move(done)); },
       {centre.x, (centre.y + 2.0f) * f, -18.0f * f}, {-15.0f, 0.0f, 0.0f}, 1},
      {[&](auto done) { camera_->FocusOnFoundationsBackground(centre, std::move(done)); },
       {centre.x, (centre.y - 10.0f) * f, -8.0f * f}, {-70.0f, 0.0f, 0.0f}, 1},
      {[&](auto) { camera_->EnterIn2DMode(); }, {0.0f, GetParam().flatY, -27.0f * f}, {0.0f, 0.0f, 0.0f}, 0},
      {[&](auto) { camera_->EnterIn3DMode(); }, {0.0f, -15.0f, -10.0f}, {-60.0f, 0.0f, 0.0f}, 0},
  };
  for (const Move& move : moves) {
    int arrived = 0;
    move.start([&] { ++arrived; });
    RunFor(0.15f);
    EXPECT_TRUE(scene_.Tweens().IsTweening(*eye_));
    EXPECT_EQ(arrived, 0);
    RunFor(0.05f);
    ExpectPlacement(move.position, move.euler);
    EXPECT_EQ(arrived, move.completions);
    EXPECT_FALSE(scene_.Tweens().IsTweening(*eye_));
  }
}

TEST_P(CameraAnimationTest, ResetPutsTheScenePlacementBackAtOnceButARunningMoveGoesOn) {
  camera_->FocusOnFoundations({0.0f, 0.0f, 0.0f}, nullptr);
  RunFor(0.1f);
  camera_->ResetCamera();
  ExpectPlacement({1.0f, 2.0f, -30.0f}, {10.0f, 0.0f, 0.0f});
  RunFor(0.1f);
  ExpectPlacement({0.0f, 2.0f * GetParam().factor, -18.0f * GetParam().factor}, {-15.0f, 0.0f, 0.0f});
  camera_->ResetCamera();
  ExpectPlacement({1.0f, 2.0f, -30.0f}, {10.0f, 0.0f, 0.0f});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraAnimationTest,
    ::testing::Values(ScreenShape{1080, 2400, 1.0810811f, -2.0f / 1.0810811f},  // 0.45
                      ScreenShape{1000, 2000, 0.972973f, -2.0f / 0.972973f},     // 0.5 counts as a phone
                      ScreenShape{900, 1600, 0.8648649f, 2.0f / 0.8648649f}),    // 0.5625, 9:16
    [](const ::testing::TestParamInfo<ScreenShape>& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(CameraAnimationEnd, CallsItsActionOnlyWhenThereIsOne) {
  engine::Scene scene;
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.AddComponent<engine::Camera>();
  auto& camera = eye.AddComponent<CameraAnimation>(eye.AddComponent<CameraResolutionHandler>());
  int called = 0;
  camera.OnCameraAnimationEnd([&] { ++called; });
  camera.OnCameraAnimationEnd(nullptr);
  EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace klondike
