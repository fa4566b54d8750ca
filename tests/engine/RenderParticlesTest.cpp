// Particle systems draw as camera-facing quads in their drawing layer and order
// like sprites do, and additive ones add their light to what lies below.
#include "RenderTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

namespace engine::testing {
namespace {

class RenderParticlesTest : public RenderFixture {
 protected:
  ParticleSystem& AddEmbers(glm::vec3 position, glm::vec4 color, bool additive, const std::string& layer = "FX") {
    GameObject& object = scene_->CreateObject("Embers");
    object.GetTransform().SetPosition(position);
    ParticleSettings settings;
    settings.playOnEnable = false;
    settings.rateOverTime = 0.0f;
    settings.startSpeed = {0.0f, 0.0f};
    settings.startSize = {2.0f, 2.0f};
    settings.startLifetime = {10.0f, 10.0f};
    settings.startColor = color;
    settings.additive = additive;
    settings.sortingLayer = layer;
    settings.space = SimulationSpace::World;
    auto& system = object.AddComponent<ParticleSystem>(settings);
    system.Emit(1);
    system.Simulate(0.001f);
    return system;
  }
};

TEST_F(RenderParticlesTest, ParticlesDrawInTheirLayerAboveNearerCards) {
  AddSprite("Card", SolidSprite("red", kRed), {0.0f, 0.0f, -3.0f}, "DettachedCard", 99);
  ParticleSystem& embers = AddEmbers({0.0f, 0.0f, 2.0f}, glm::vec4(0, 1, 0, 1), false);
  ASSERT_EQ(embers.ParticleCount(), 1u);
  RenderFrame();
  EXPECT_EQ(Centre(), kGreen);
  // Turned edge-on cameras still see a camera-facing quad.
  camera_->GetTransform().SetEulerAngles({-70.0f, 0.0f, 0.0f});
  camera_->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 2.0f) - camera_->GetTransform().Forward() * 10.0f);
  RenderFrame();
  EXPECT_EQ(Centre(), kGreen);
}

TEST_F(RenderParticlesTest, AdditiveParticlesAndMaterialsAddTheirLight) {
  AddSprite("Card", SolidSprite("red", kRed), {0.0f, 0.0f, 0.0f}, "AttachedCard", 0);
  AddEmbers({0.0f, 0.0f, 0.0f}, glm::vec4(0, 1, 0, 1), true);
  RenderFrame();
  EXPECT_EQ(Centre(), glm::u8vec4(255, 255, 0, 255)) << "red below plus green light";
  // The same with an additive material on a sprite.
  SpriteRenderer& glow = AddSprite("Glow", SolidSprite("blue", kBlue), {0.0f, 0.0f, 0.0f}, "FX", 5);
  glow.SetMaterial(Material::Create(ShaderKind::Additive, "Glow"));
  RenderFrame();
  EXPECT_EQ(Centre(), glm::u8vec4(255, 255, 255, 255));
}

}  // namespace
}  // namespace engine::testing
