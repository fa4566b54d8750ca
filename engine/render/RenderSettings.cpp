#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
MaterialPtr& Sky() {
  static MaterialPtr sky;
  return sky;
}
}  // namespace

const MaterialPtr& RenderSettings::SkyMaterial() { return Sky(); }
void RenderSettings::SetSkyMaterial(MaterialPtr material) { Sky() = std::move(material); }

}  // namespace engine
