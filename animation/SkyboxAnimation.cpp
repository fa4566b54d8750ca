#include "animation/SkyboxAnimation.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"

namespace klondike {

void SkyboxAnimation::Update() {
  if (const engine::MaterialPtr& sky = engine::RenderSettings::SkyMaterial()) {
    sky->SetFloat(ROTATION, static_cast<float>(GetScene().GetTime().GameTime()) * rotationSpeed);
  }
}

}  // namespace klondike
