/*
 * Picks by brute force: each sprite that passes the cheap enabled, layer and facing checks has its
 * world quad split into two triangles and intersected. Distances are multiples of the ray
 * direction's length.
 */
#include "engine/render/SpritePicking.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Möller-Trumbore; the distance along the ray when it crosses the triangle.
std::optional<float> IntersectTriangle(const Ray& ray, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 e1 = b - a;
  const glm::vec3 e2 = c - a;
  const glm::vec3 p = glm::cross(ray.direction, e2);
  const float det = glm::dot(e1, p);
  // Near zero the ray runs parallel to the triangle or the triangle has no area, so dividing would
  // blow up. Either sign passes, so facing is left to the caller.
  if (std::fabs(det) < 1e-9f) return std::nullopt;
  const float inv = 1.0f / det;
  const glm::vec3 s = ray.origin - a;
  const float u = glm::dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return std::nullopt;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(ray.direction, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return std::nullopt;
  const float t = glm::dot(e2, q) * inv;
  if (t < 0.0f) return std::nullopt;
  return t;
}

}  // namespace

std::optional<float> IntersectQuad(const Ray& ray, const glm::vec3 corners[4]) {
  if (auto t = IntersectTriangle(ray, corners[0], corners[1], corners[2])) return t;
  return IntersectTriangle(ray, corners[0], corners[2], corners[3]);
}

std::optional<SpriteHit> RaycastSprites(Scene& scene, const Ray& ray, std::uint32_t layerMask) {
  std::optional<SpriteHit> best;
  for (SpriteRenderer* renderer : scene.FindComponents<SpriteRenderer>()) {
    if (!renderer->Enabled() || !renderer->GetSprite()) continue;
    const int layer = renderer->Owner().Layer();
    // Layers outside 0 to 31 have no mask bit and can't be shifted by, so they skip the filter.
    if (layer >= 0 && layer < 32 && !(layerMask & (1u << layer))) continue;
    if (!renderer->FacesViewer(ray.origin, ray.direction, false)) continue;
    glm::vec3 corners[4];
    renderer->WorldCorners(corners);
    auto t = IntersectQuad(ray, corners);
    // On equal distances the sprite found first stays; sorting order plays no part.
    if (t && (!best || *t < best->distance)) best = SpriteHit{renderer, *t, ray.GetPoint(*t)};
  }
  return best;
}

}  // namespace engine
