/*
 * Passes drawing order, alpha and sorting layer on to the renderer that a derived piece supplies,
 * and shifts the piece's object in depth along with its order. Initalize has to set both pointers
 * before any of these calls.
 */
#include "animation/CardSprite.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"

namespace klondike {

int CardSprite::Order() const {
  assert(spriteRenderer_ && "Initalize must set the piece's sprite");
  return spriteRenderer_->SortingOrder();
}

void CardSprite::SetOrder(int order) {
  assert(spriteRenderer_ && cardSprite_ && "Initalize must set the piece's object and sprite");
  spriteRenderer_->SetSortingOrder(order);
  engine::Transform& piece = cardSprite_->GetTransform();
  glm::vec3 p = piece.Position();
  // Order 4 gives z = -0.1; a higher order lies nearer the viewer, so depth and drawing order
  // agree.
  p.z = -static_cast<float>(order) * Card::Z_STEP;
  piece.SetPosition(p);
}

float CardSprite::Alpha() const { return spriteRenderer_->Color().a; }

void CardSprite::SetAlpha(float alpha) {
  glm::vec4 color = spriteRenderer_->Color();
  color.a = alpha;
  spriteRenderer_->SetColor(color);
}

std::string CardSprite::SortingLayerName() const { return spriteRenderer_->SortingLayerName(); }

void CardSprite::SetSortingLayerName(const std::string& name) { spriteRenderer_->SetSortingLayerName(name); }

}  // namespace klondike
