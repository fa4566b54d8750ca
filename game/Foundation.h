// One of the four foundations: one suit from ace to king. Remembers the suit
// auto-complete assigned it, and scores the moves that arrive on it.
#pragma once

#include "game/CardTypes.h"
#include "game/MovableSpot.h"

namespace engine {
class SpriteRenderer;
}

namespace klondike {

class Foundation : public MovableSpot {
 public:
  // The assigned suit, else the top card's suit, else NONE.
  CardSuit Suit() const;
  void SetSuit(CardSuit suit) { suit_ = suit; }

  void AddCardOnFoundation(Card& card) { AttachCard(card, true); }
  // The alpha of the empty-place outline, keeping its colour.
  void SetAlpha(float alpha);

  void OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot& oldTableSpot) override;

 protected:
  void Awake() override;

 private:
  CardSuit suit_ = CardSuit::NONE;
  engine::SpriteRenderer* outline_ = nullptr;
};

}  // namespace klondike
