// Turns the player's finger on the table into card moves. A touch that starts
// on a card picks it up: it follows the finger and drops on the spot under it
// (the spot is marked while the card is dragged over it), or, with move by
// touching on, a release within TAP_MAX_INTERVAL sends it by itself to the
// solver's destination. A touch on the stock draws. Only while exactly one
// finger touches; a touch over the interface or refused by the card gate
// does nothing. When the app is paused a held card goes back to its spot.
// One component on the table, made and wired by the game scene; the game
// screen switches it off while the end-game screen is up.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/platform/Application.h"
#include "game/CardMoveValidator.h"
#include "input/IInputEvents.h"

namespace engine {
class Camera;
}

namespace klondike {

class Card;
class Deck;
class ITableSettings;
class Solutioner;
class TableSpot;

class CardInputHandler : public engine::Component, public IInputEvents, public engine::ApplicationListener {
 public:
  // The longest press, in seconds of game time, that still counts as a tap.
  static constexpr float TAP_MAX_INTERVAL = 0.25f;
  // The dragged card is lifted this part of an inch above the finger.
  static constexpr float CARD_DRAG_LIFT_INCHES = 0.2f;

  struct Links {
    Deck* deck = nullptr;
    Solutioner* solutioner = nullptr;
    const ITableSettings* tableSettings = nullptr;
    std::uint32_t cardsLayerMask = 0;
    std::uint32_t tableSpotLayerMask = 0;
  };
  // Set by the game scene before the creation step.
  void SetLinks(const Links& links) { links_ = links; }

  void EnableCardInput() { SetEnabled(true); }
  void DisableCardInput() { SetEnabled(false); }

  void OnInputPointBegin(glm::vec3 screenPoint) override;
  void OnInputPointMove(glm::vec3 screenPoint) override;
  void OnInputPointEnd() override;

  void OnApplicationPause(bool paused) override;

  Card* HandlingCard() const { return handlingCard_; }
  TableSpot* SelectedTableSpot() const { return selectedTableSpot_; }
  float CardDragOffset() const { return cardDragOffset_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The scene object of the nearest collider on the mask under the point, or null.
  engine::GameObject* HitTest(glm::vec3 screenPoint, std::uint32_t layerMask) const;
  bool IsTap() const;
  void HandleCardHit(Card* card, bool groupPileCards);
  void HandleTap();
  void HandleDrop();
  void Deselect();
  void MoveCardToFinger(glm::vec3 screenPoint);

  Links links_;
  CardMoveValidator cardMoveValidator_;
  float cardDragOffset_ = 0.0f;
  Card* handlingCard_ = nullptr;
  TableSpot* selectedTableSpot_ = nullptr;
  double initialTapTime_ = 0.0;
  int fingerId_ = 0;
};

}  // namespace klondike
