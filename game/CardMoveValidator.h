// The Klondike rules as four questions: may this card be picked up, may this
// spot be marked as a drop target, is this move legal, is this move worth a
// tip. Stateless; input and the solver each keep their own.
#pragma once

#include "game/PlayerMovementType.h"

namespace klondike {

class Card;
class TableSpot;

class CardMoveValidator {
 public:
  bool IsValidDrag(const Card& card) const;
  bool IsPossibleMove(const TableSpot* destinationTableSpot) const;
  // The card with whatever it carries (for a tip on a pile: with every card on
  // top of it).
  bool IsValidMove(const Card& card, const TableSpot* destinationTableSpot,
                   PlayerMovementType playerMovementType) const;
  bool IsScoringMove(const Card& card, const TableSpot* destinationTableSpot) const;

 private:
  bool FoundationAccepts(const Card& card, const TableSpot* destinationTableSpot,
                         PlayerMovementType playerMovementType) const;
};

}  // namespace klondike
