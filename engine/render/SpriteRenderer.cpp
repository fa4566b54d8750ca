#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void SpriteRenderer::SetSortingLayerName(std::string name) {
  sortingLayerIndex_ = SortingLayers::IndexOf(name);
  sortingLayerName_ = std::move(name);
}

void SpriteRenderer::SetMaterial(MaterialPtr material) {
  material_ = material ? std::move(material) : Material::Default();
  ownsMaterial_ = false;
}

const MaterialPtr& SpriteRenderer::OwnMaterial() {
  if (!ownsMaterial_) {
    material_ = material_->Clone();
    ownsMaterial_ = true;
  }
  return material_;
}

glm::vec2 SpriteRenderer::Size() const {
  if (drawMode_ == SpriteDrawMode::Simple) return sprite_ ? sprite_->WorldSize() : glm::vec2(0.0f);
  return size_;
}

bool SpriteRenderer::WorldCorners(glm::vec3 out[4]) const {
  if (!sprite_) return false;
  glm::vec2 size = Size();
  glm::vec2 low = -sprite_->Pivot() * size;
  glm::vec2 high = low + size;
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  out[0] = glm::vec3(m * glm::vec4(low.x, low.y, 0.0f, 1.0f));
  out[1] = glm::vec3(m * glm::vec4(high.x, low.y, 0.0f, 1.0f));
  out[2] = glm::vec3(m * glm::vec4(high.x, high.y, 0.0f, 1.0f));
  out[3] = glm::vec3(m * glm::vec4(low.x, high.y, 0.0f, 1.0f));
  return true;
}

bool SpriteRenderer::FacesViewer(glm::vec3 eye, glm::vec3 viewDirection, bool orthographic) const {
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  // The front is the local -z side; with a mirroring scale the winding flips, so use
  // the winding of the drawn corners rather than the rotated axis.
  glm::vec3 corners[4];
  glm::vec3 origin(m[3]);
  glm::vec3 ex(m[0]);
  glm::vec3 ey(m[1]);
  if (sprite_ && WorldCorners(corners)) {
    ex = corners[1] - corners[0];
    ey = corners[3] - corners[0];
    origin = corners[0];
  }
  // In a left-handed world, x cross y points along +z; the front normal is the opposite.
  glm::vec3 front = -glm::cross(ex, ey);
  glm::vec3 toViewer = orthographic ? -viewDirection : eye - origin;
  return glm::dot(front, toViewer) > 0.0f;
}

}  // namespace engine
