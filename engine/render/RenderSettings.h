// Scene-wide drawing settings: the sky material that cameras clearing to the
// sky draw behind everything (the table background themes switch it).
#pragma once

#include "engine/render/Material.h"

namespace engine {

class RenderSettings {
 public:
  // nullptr: cameras clearing to the sky show their background colour instead.
  static const MaterialPtr& SkyMaterial();
  static void SetSkyMaterial(MaterialPtr material);
};

}  // namespace engine
