#include "engine/render/Sprite.h"

#include <cassert>

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, glm::ivec4 rect, SpriteSettings settings)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), settings_(settings) {
  assert(texture_ && "a sprite needs a texture");
  assert(settings_.pixelsPerUnit > 0.0f && "pixels per unit must be positive");
}

SpritePtr Sprite::FromTexture(std::string name, std::shared_ptr<Texture> texture, SpriteSettings settings) {
  glm::ivec4 rect{0, 0, texture->Width(), texture->Height()};
  return std::make_shared<const Sprite>(std::move(name), std::move(texture), rect, settings);
}

void Sprite::Prefetch() const { texture_->Prefetch(); }

bool Sprite::HasBorder() const {
  return settings_.border.x > 0 || settings_.border.y > 0 || settings_.border.z > 0 || settings_.border.w > 0;
}

glm::vec4 Sprite::UvRect() const {
  // Texture rows start at the top (v = 0 is the first uploaded row).
  float w = float(texture_->Width());
  float h = float(texture_->Height());
  float u0 = float(rect_.x) / w;
  float u1 = float(rect_.x + rect_.z) / w;
  float vTop = float(rect_.y) / h;
  float vBottom = float(rect_.y + rect_.w) / h;
  return {u0, vBottom, u1, vTop};
}

}  // namespace engine
