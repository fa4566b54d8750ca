// One of the 52 cards on the table: its rank and suit, the spot that holds it,
// and the visual operations the rules and animations need (face up or down,
// drawing order and depth, drawing layer, transparency, physics). Built from a
// CardTemplate by the Deck, which owns all 52 for the whole scene; the spots,
// the animations and input call it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "game/CardTypes.h"

namespace engine {
class SpriteRenderer;
class BoxCollider;
class Rigidbody;
class Material;
}  // namespace engine

namespace klondike {

class TableSpot;
class CardTemplate;
class CardHighlighter;

class Card : public engine::Component {
 public:
  // The order that leaves a card's Order unchanged on attach.
  static constexpr int NO_ORDER = -2147483647 - 1;
  // Depth between two stacked cards: z = -order x this.
  static constexpr float Z_STEP = 0.025f;

  static std::string FormatCardLabel(CardValue value, CardSuit suit);

  CardValue Value() const { return value_; }
  CardSuit Suit() const { return suit_; }
  CardSuitColor SuitColor() const { return suitColor_; }
  // Set once when the deck is built (and by Clone); also works out the colour.
  void SetIdentity(CardValue value, CardSuit suit);

  // The spot the card was last attached to; null after Clear.
  TableSpot* GetTableSpot() const { return tableSpot_; }

  engine::SpriteRenderer* Face() const { return face_; }
  void SetFace(engine::SpriteRenderer* face) { face_ = face; }
  engine::SpriteRenderer* Back() const { return back_; }
  void SetBack(engine::SpriteRenderer* back) { back_ = back; }
  std::shared_ptr<engine::Material> FaceMaterial() const;
  void SetFaceMaterial(std::shared_ptr<engine::Material> material);
  std::shared_ptr<engine::Material> BackMaterial() const;
  void SetBackMaterial(std::shared_ptr<engine::Material> material);

  // Face and back transparency together.
  void SetAlpha(float alpha);
  float FaceAlpha() const;
  void SetFaceAlpha(float alpha);
  float BackAlpha() const;
  void SetBackAlpha(float alpha);
  void UpdateBackAlpha(float alpha) { SetBackAlpha(alpha); }

  // The drawing order of both sprites, without moving the card in depth.
  void SetSortingOrder(int order);
  // The card's place in its stack: drawing order of both sprites and z = -order x 0.025.
  int Order() const;
  void SetOrder(int order);
  void UpdateOrder(int order) { SetOrder(order); }
  // Above every card on any spot.
  void LiftMe() { SetOrder(52); }

  engine::BoxCollider* Collider() const { return collider_; }
  engine::Rigidbody* Body() const;

  // Face up when the y angle, read in [0, 360), is exactly 180.
  bool IsFacedUp() const;
  void FlipUp();
  void FlipDown();
  void Flip(glm::vec3 rotationDegrees);

  // Attached: under the spot (keeping its world place), remembering it, in the
  // attached layer; the order is written unless it is NO_ORDER.
  void OnCardAttach(TableSpot* spot, int order);
  // Lifted: under the parent if given, in the lifted layer; the spot is kept.
  void OnCardDettach(engine::Transform* parent);
  void ApplySortingLayer(const std::string& layerName);
  // This card, then every card grouped under it, in tree order.
  std::vector<Card*> GetGroupedChildrenCards() const;
  // Its spot animates it home without recording a move.
  void GoBackToItsTableSpot();
  // The refusal of a tap.
  void Shake();

  // Adds a physics body when there is none (end-of-match effects).
  void EnablePhysics(bool useGravity, bool isKinematic, engine::CollisionDetectionMode collisionDetectionMode);
  void DisablePhysics();

  // A free copy named "[FAKE] <name>" in the lifted layer, one drawing order
  // higher, at this card's exact position; attached to no spot.
  Card& Clone() const;
  // A highlighter on this card's object, which is switched off until the
  // highlight animation switches it on; drawn one above the card, transparent.
  CardHighlighter& CreateHighlighter();
  // Destroys the card's object (clones only).
  void SelfDestroy();
  // Back to the state of a new match: no physics, first materials, opaque, no
  // spot, no tweens, pooled effects handed back.
  void Clear();

  std::string ToString() const { return FormatCardLabel(value_, suit_); }

  // The template this card was made from (for Clone).
  void SetTemplate(const CardTemplate* cardTemplate) { template_ = cardTemplate; }

 protected:
  void Awake() override;

 private:
  CardValue value_ = CardValue::NONE;
  CardSuit suit_ = CardSuit::NONE;
  CardSuitColor suitColor_ = CardSuitColor::BLACK;
  TableSpot* tableSpot_ = nullptr;
  engine::SpriteRenderer* face_ = nullptr;
  engine::SpriteRenderer* back_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
  std::shared_ptr<engine::Material> faceMaterialAtCreation_;
  std::shared_ptr<engine::Material> backMaterialAtCreation_;
  const CardTemplate* template_ = nullptr;
};

}  // namespace klondike
