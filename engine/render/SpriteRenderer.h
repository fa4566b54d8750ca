// Draws one sprite as a textured quad in 3D with its object's full transform.
// One-sided: only drawn (and hit) while its front, the local -z side, faces the
// camera; a card is two renderers, face and back, one turned 180 degrees about y.
// The Renderer collects every active SpriteRenderer each frame.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Simple draws the picture at its own size; Sliced stretches its middle and keeps
// its nine-slice borders to fill Size; Tiled repeats it over Size.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) { SetSprite(std::move(sprite)); }

  const SpritePtr& GetSprite() const { return sprite_; }
  // The picture starts loading here, so that it is ready by the frame that draws it.
  void SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    if (sprite_) sprite_->Prefetch();
  }

  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // The drawing rank of the layer, cached from the name.
  int SortingLayerIndex() const { return sortingLayerIndex_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  const MaterialPtr& GetMaterial() const { return material_; }
  // nullptr puts back the shared default material.
  void SetMaterial(MaterialPtr material);
  // This renderer's own copy of its material, made on first use (changes show on it alone).
  const MaterialPtr& OwnMaterial();

  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // The drawn size in local units: the sprite's own size in Simple mode, the set size otherwise.
  glm::vec2 Size() const;
  void SetSize(glm::vec2 size) { size_ = size; }

  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // The four corners in world space, bottom-left, bottom-right, top-right, top-left
  // (as seen from the front). False without a sprite.
  bool WorldCorners(glm::vec3 out[4]) const;
  // Whether the front faces a viewer at eye (perspective) or looking along viewDirection
  // (orthographic, eye unused when orthographic is true).
  bool FacesViewer(glm::vec3 eye, glm::vec3 viewDirection, bool orthographic) const;

 private:
  SpritePtr sprite_;
  MaterialPtr material_ = Material::Default();
  bool ownsMaterial_ = false;
  glm::vec4 color_{1.0f};
  std::string sortingLayerName_ = "Default";
  int sortingLayerIndex_ = 0;
  int sortingOrder_ = 0;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  glm::vec2 size_{1.0f};
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
