// Draws the sky material behind a camera's view: its picture wrapped around the
// viewer (longitude across, latitude up), turned about the vertical axis by the
// material's "_Rotation" degrees and tinted by its "_Tint". Used by the Renderer.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Material;

class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  void Draw(const Material& sky, const glm::mat4& view, const glm::mat4& projection);

 private:
  unsigned program_ = 0;
  unsigned vao_ = 0;
  int inverseLocation_ = -1;
  int uvRectLocation_ = -1;
  int rotationLocation_ = -1;
  int tintLocation_ = -1;
  int texturedLocation_ = -1;
};

}  // namespace engine
