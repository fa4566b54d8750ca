// The sky turns at its speed in game time while its component is enabled, and
// holds still while it is not.
#include <gtest/gtest.h>

#include "animation/SkyboxAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"

namespace klondike {
namespace {

TEST(SkyboxAnimationTest, TheSkyTurnsHalfADegreeASecondOnlyWhileEnabled) {
  engine::Scene scene;
  auto sky = engine::Material::Create(engine::ShaderKind::Sky, "Sky");
  engine::RenderSettings::SetSkyMaterial(sky);
  auto& turning = scene.CreateObject("Sky").AddComponent<SkyboxAnimation>();
  for (int i = 0; i < 120; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_NEAR(sky->GetFloat(SkyboxAnimation::ROTATION), 1.0f, 1e-3f);

  turning.SetEnabled(false);
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_NEAR(sky->GetFloat(SkyboxAnimation::ROTATION), 1.0f, 1e-3f);
  // Enabled again, it takes up the angle of the time since the scene began.
  turning.SetEnabled(true);
  scene.Tick(1.0f / 60.0f);
  EXPECT_NEAR(sky->GetFloat(SkyboxAnimation::ROTATION), 0.5f * 181.0f / 60.0f, 1e-3f);
  engine::RenderSettings::SetSkyMaterial(nullptr);
}

}  // namespace
}  // namespace klondike
