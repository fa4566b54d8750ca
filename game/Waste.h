// The waste: the drawn cards, face up, shown as a short fan of at most three
// cards opening away from the stock. The stock draws onto it; its fan shifts
// go through the table's motion.
#pragma once

#include <vector>

#include "game/MovableSpot.h"
#include "persistence/DrawMode.h"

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
  // Where the cards of a draw land, the stock's top card first, read before
  // they are attached: each in the slot the fan at rest gives it once the
  // whole draw has arrived (three cards fill the fan from its start; fewer
  // take the next free slots, or the last ones of a full fan).
  std::vector<glm::vec3> GetDrawLandingPositions(int drawnCards) const;
  // The fan slot (0 at the waste's place) of the card at this index, bottom
  // first, on a waste of totalCards at rest: the last three spread, the rest
  // stacked under the first.
  static int RestingSlot(int index, int totalCards);
  // Re-lays the fan at once.
  void ReorganizeCards();

  void OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                             int oldCardOrder, Action animationEndAction) override;
  // Makes room for one card coming back by undo.
  void OnMovementUndo();

 protected:
  // The last fan slot, then the fan makes room.
  glm::vec3 ReceiveUndoneCard() override;
  void OnSpotOrientationChange() override { ReorganizeCards(); }
  float GroupFanStep() const override { return WasteCardSpacement(); }
  int FanSlot(int index, int totalCards) const override { return RestingSlot(index, totalCards); }

 private:
  static inline bool wasteEnable_ = true;
};

}  // namespace klondike
