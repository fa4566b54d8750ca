// The waste: the drawn cards, face up, shown as a short fan of at most three
// cards opening away from the stock. The stock draws onto it; its fan shifts
// are animated by WasteAnimation through the facade.
#pragma once

#include <vector>

#include "game/MovableSpot.h"

namespace klondike {

class Waste : public MovableSpot {
 public:
  static constexpr int MAX_VISIBLE_WASTE_CARDS = 3;
  static constexpr float WASTE_CARD_SPACEMENT = 0.6f;

  // False while the fan is being re-laid by an animation.
  static bool WasteEnable() { return wasteEnable_; }
  static void SetWasteEnable(bool enable) { wasteEnable_ = enable; }

  // The fan's step: -0.6 in right-handed mode (the fan opens to the left), else +0.6.
  float WasteCardSpacement() const;

  void AddCardOnWaste(Card& card);
  glm::vec3 GetAttachingCardPosition() const override;
  glm::vec3 GetCardPosition(int order) const override;
  glm::vec3 GetNextAttachmentPosition(const Card& card, const CardData& cardData, int totalCards) const override;

  // The waste cards that must shift, top first, when cards arrive (isInput) or
  // have left.
  std::vector<Card*> GetReorganizingCards(int totalChangedCards, bool isInput) const;
  // Re-lays the fan at once.
  void ReorganizeCards();

  void OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                             int oldCardOrder, Action animationEndAction) override;
  // Makes room for one card coming back by undo.
  void OnMovementUndo();

 protected:
  void OnSpotOrientationChange() override { ReorganizeCards(); }

 private:
  static inline bool wasteEnable_ = true;
};

}  // namespace klondike
