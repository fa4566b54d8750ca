// The base of one sprite piece of a card (a decoration laid over it), with the
// card's own drawing rules: a drawing order N goes with the depth
// z = -N x 0.025, and the alpha changes without touching the colour. A kind
// of piece derives from it and names its object and sprite in Initalize, which
// runs when the component is created. No kind of piece ships yet.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace klondike {

class CardSprite : public engine::Component {
 public:
  // The operation that sets the alpha, for calls by name.
  static constexpr const char* updateAlphaMethodName = "UpdateAlpha";

  void UpdateAlpha(float alpha) { SetAlpha(alpha); }
  int Order() const;
  // The drawing order, and the piece's own object at z = -order x 0.025.
  void SetOrder(int order);
  float Alpha() const;
  void SetAlpha(float alpha);
  std::string SortingLayerName() const;
  void SetSortingLayerName(const std::string& name);

 protected:
  // Sets cardSprite_ and spriteRenderer_.
  virtual void Initalize() = 0;
  void Awake() override { Initalize(); }

  engine::GameObject* cardSprite_ = nullptr;
  engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace klondike
