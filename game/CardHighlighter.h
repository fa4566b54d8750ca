// A glowing outline drawn over a card, in the layer of lifted cards whatever
// layer the card is in. Added at run time by Card::CreateHighlighter; the tip
// animation pulses it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace klondike {

class CardHighlighter : public engine::Component {
 public:
  static constexpr const char* SPRITE_PATH = "Sprites/spot_highlight";
  // Pixels across a card picture, the scale the highlight is drawn to.
  static constexpr float CARD_PICTURE_WIDTH = 240.0f;

  // Makes the "CardHighlighter" child over the card with its picture (at creation).
  void LoadSpriteHighlighter();
  engine::SpriteRenderer* HighlightSprite() const { return highlight_; }

  int Order() const;
  // The highlight's drawing order, and the card carrying it at z = -order x 0.025.
  void SetOrder(int order);
  float Alpha() const;
  void SetAlpha(float alpha);
  std::string SortingLayerName() const;
  void SetSortingLayerName(const std::string& name);

 protected:
  void Awake() override { LoadSpriteHighlighter(); }

 private:
  engine::SpriteRenderer* highlight_ = nullptr;
};

}  // namespace klondike
