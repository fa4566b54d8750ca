// Hit tests against drawn sprites: which front-facing sprite a ray meets first.
// For pointer tests on things without colliders (and to check what the camera
// shows); cards and spots are hit through their colliders in engine/physics.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace engine {

class Scene;
class SpriteRenderer;

struct SpriteHit {
  SpriteRenderer* renderer = nullptr;
  float distance = 0.0f;
  glm::vec3 point{0.0f};
};

// The nearest enabled sprite whose front faces the ray's origin, on layers of the mask.
std::optional<SpriteHit> RaycastSprites(Scene& scene, const Ray& ray, std::uint32_t layerMask = 0xFFFFFFFFu);
// Where the ray meets the quad of four corners (bottom-left, bottom-right, top-right, top-left).
std::optional<float> IntersectQuad(const Ray& ray, const glm::vec3 corners[4]);

}  // namespace engine
