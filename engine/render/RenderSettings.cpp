#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
MaterialPtr& Sky() {
  static MaterialPtr sky;
  return sky;
}
}  // namespace

const MaterialPtr& RenderSettings::SkyMaterial() { return Sky(); }
void RenderSettings::SetSkyMaterial(MaterialPtr material) {
  // The sky is drawn from the next frame on: its picture starts loading now.
  if (material && material->MainTexture()) material->MainTexture()->Prefetch();
  Sky() = std::move(material);
}

}  // namespace engine
