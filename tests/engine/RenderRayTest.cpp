// Rays from the camera through screen points: they hit what is drawn there, the
// nearest of two overlapping sprites first, and they round-trip with the
// world-to-screen projection in perspective and orthographic views.
#include "RenderTestSupport.h"

#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpritePicking.h"

namespace engine::testing {
namespace {

class RenderRayTest : public RenderFixture {};

TEST_F(RenderRayTest, ARayThroughASpritesScreenPointHitsIt) {
  SpriteRenderer& red = AddSprite("Red", SolidSprite("red", kRed), {1.5f, -2.0f, 2.0f});
  AddSprite("Green", SolidSprite("green", kGreen), {-2.0f, 2.0f, 0.0f});
  RenderFrame();
  const glm::vec3 screen = camera_->WorldToScreenPoint(red.GetTransform().Position());
  EXPECT_EQ(Pixel(int(screen.x), int(screen.y)), kRed) << "the projected point shows the sprite";
  auto hit = RaycastSprites(*scene_, camera_->ScreenPointToRay(screen));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->renderer, &red);
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->point.y, -2.0f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 2.0f, 1e-3f);
  // Off every sprite the ray meets nothing.
  EXPECT_FALSE(RaycastSprites(*scene_, camera_->ScreenPointToRay({2.0f, 2.0f, 0.0f})).has_value());
}

TEST_F(RenderRayTest, TheNearestOfTwoOverlappingSpritesWins) {
  SpriteRenderer& far = AddSprite("Far", SolidSprite("red", kRed), {0.0f, 0.0f, 1.0f});
  SpriteRenderer& near = AddSprite("Near", SolidSprite("green", kGreen), {0.2f, 0.1f, -1.0f});
  const Ray ray = camera_->ScreenPointToRay({80.0f, 80.0f, 0.0f});
  auto hit = RaycastSprites(*scene_, ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->renderer, &near);
  // Moved behind, the other one is nearest.
  near.GetTransform().SetPosition({0.2f, 0.1f, 3.0f});
  hit = RaycastSprites(*scene_, ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->renderer, &far);
  // A sprite turned away from the camera is neither drawn nor hit.
  far.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  hit = RaycastSprites(*scene_, ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->renderer, &near);
}

TEST_F(RenderRayTest, ACameraRayFindsTheNearestCardColliderWhereTheCardIsDrawn) {
  // Two stacked cards as the table has them: order 0 and order 1, a depth step apart.
  SpriteRenderer& below = AddSprite("Below", SolidSprite("red", kRed), {0.3f, 0.2f, 0.0f}, "AttachedCard", 0);
  SpriteRenderer& above = AddSprite("Above", SolidSprite("green", kGreen), {0.5f, 0.0f, -0.025f}, "AttachedCard", 1);
  for (SpriteRenderer* card : {&below, &above}) card->Owner().AddComponent<BoxCollider>().SetSize({1.0f, 1.5f, 0.0f});
  RenderFrame();
  // Where both overlap the upper card shows and its collider is hit first.
  const glm::vec3 overlap = camera_->WorldToScreenPoint({0.4f, 0.1f, 0.0f});
  EXPECT_EQ(Pixel(int(overlap.x), int(overlap.y)), kGreen);
  auto hit = scene_->Physics().Raycast(camera_->ScreenPointToRay(overlap));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->Object(), &above.Owner());
  // Where only the lower card shows, it is the one hit.
  const glm::vec3 onlyBelow = camera_->WorldToScreenPoint({-0.1f, 0.85f, 0.0f});
  EXPECT_EQ(Pixel(int(onlyBelow.x), int(onlyBelow.y)), kRed);
  hit = scene_->Physics().Raycast(camera_->ScreenPointToRay(onlyBelow));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->Object(), &below.Owner());
}

struct CameraCase {
  const char* name;
  bool orthographic;
  glm::vec3 position;
  glm::vec3 euler;
};

class RenderCameraRoundTripTest : public RenderFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(RenderCameraRoundTripTest, ScreenAndWorldPointsRoundTrip) {
  const CameraCase& c = GetParam();
  camera_->SetOrthographic(c.orthographic);
  camera_->GetTransform().SetPosition(c.position);
  camera_->GetTransform().SetEulerAngles(c.euler);
  for (glm::vec3 world : {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(1.0f, -1.5f, 0.5f), glm::vec3(-0.7f, 2.0f, -1.0f)}) {
    const glm::vec3 screen = camera_->WorldToScreenPoint(world);
    const glm::vec3 back = camera_->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
    // The ray through the point passes through the world point.
    const Ray ray = camera_->ScreenPointToRay(screen);
    const glm::vec3 toPoint = world - ray.origin;
    const glm::vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
    EXPECT_LT(glm::length(off), 1e-3f);
  }
  // Screen y grows upwards: a point above the view's centre is in the upper half.
  const glm::vec3 up = camera_->GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 forward = camera_->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 ahead = c.position + forward * 10.0f;
  EXPECT_GT(camera_->WorldToScreenPoint(ahead + up).y, Screen::Height() / 2.0f);
  EXPECT_NEAR(camera_->WorldToScreenPoint(ahead).z, 10.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, RenderCameraRoundTripTest,
                         ::testing::Values(CameraCase{"FlatTable", false, {0.0f, -2.0f, -27.0f}, {0.0f, 0.0f, 0.0f}},
                                           CameraCase{"Tilted", false, {0.0f, -15.0f, -10.0f}, {-60.0f, 0.0f, 0.0f}},
                                           CameraCase{"Celebration", false, {0.0f, -10.0f, -8.0f}, {-70.0f, 0.0f, 0.0f}},
                                           CameraCase{"Orthographic", true, {0.5f, 0.5f, -10.0f}, {0.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderRayTest, APerspectiveCameraShowsNearerThingsLarger) {
  // With the camera tilted back as for the celebration, the projected width shrinks with distance.
  camera_->GetTransform().SetEulerAngles({-70.0f, 0.0f, 0.0f});
  auto width = [&](glm::vec3 p) {
    return camera_->WorldToScreenPoint(p + glm::vec3(0.5f, 0, 0)).x - camera_->WorldToScreenPoint(p).x;
  };
  const glm::vec3 forward = camera_->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 eye = camera_->GetTransform().Position();
  EXPECT_GT(width(eye + forward * 4.0f), width(eye + forward * 8.0f) * 1.9f);
}

}  // namespace
}  // namespace engine::testing
