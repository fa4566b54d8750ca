#include "game/CardHighlighter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"
#include "game/LayerName.h"
#include "game/TableBuilder.h"

namespace klondike {

void CardHighlighter::LoadSpriteHighlighter() {
  auto sprite = engine::SpriteLibrary::Load(SPRITE_PATH);
  engine::GameObject& object = GetScene().CreateObject("CardHighlighter");
  object.GetTransform().SetParent(&GetTransform(), true);
  object.GetTransform().SetPosition(GetTransform().Position());
  highlight_ = &object.AddComponent<engine::SpriteRenderer>();
  highlight_->SetSprite(sprite);
  highlight_->SetSortingLayerName(LayerName::DETTACHED_CARD);
  // The glow is drawn to the card pictures' scale (a card 240 pixels wide), so
  // that it hugs the card whatever its own size.
  if (sprite && sprite->WorldSize().x > 0.0f) {
    const float scale = TableLayout::CARD_WIDTH * (sprite->PixelSize().x / CARD_PICTURE_WIDTH) / sprite->WorldSize().x;
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
  }
}

int CardHighlighter::Order() const { return highlight_->SortingOrder(); }

void CardHighlighter::SetOrder(int order) {
  highlight_->SetSortingOrder(order);
  glm::vec3 p = GetTransform().Position();
  p.z = -static_cast<float>(order) * Card::Z_STEP;
  GetTransform().SetPosition(p);
}

float CardHighlighter::Alpha() const { return highlight_->Color().a; }

void CardHighlighter::SetAlpha(float alpha) {
  glm::vec4 color = highlight_->Color();
  color.a = alpha;
  highlight_->SetColor(color);
}

std::string CardHighlighter::SortingLayerName() const { return highlight_->SortingLayerName(); }

void CardHighlighter::SetSortingLayerName(const std::string& name) { highlight_->SetSortingLayerName(name); }

}  // namespace klondike
