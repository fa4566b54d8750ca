// The card template the deck copies 52 times: a card object with two sprite
// children (the face first, then the back, turned half a round so that it faces
// the camera while the card lies face down) and a box collider on the card
// layer. The table builder makes one; Card::Clone copies from it too.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
class Sprite;
class Transform;
}  // namespace engine

namespace klondike {

class Card;

class CardTemplate {
 public:
  // The card's drawn size in world units and its hit box.
  glm::vec2 CardSize{1.9f, 2.66f};
  std::shared_ptr<const engine::Sprite> FaceSprite;
  std::shared_ptr<const engine::Sprite> BackSprite;

  // A new card object under parent (at its origin), face down.
  Card& Instantiate(engine::Scene& scene, std::string name, engine::Transform* parent) const;
  // Scales a picture's object so that the sprite covers exactly one card.
  void FitToCard(engine::GameObject& picture, const engine::Sprite* sprite) const;
};

}  // namespace klondike
