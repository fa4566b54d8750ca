#include "game/CardMoveValidator.h"

#include <algorithm>

#include "game/Card.h"
#include "game/Foundation.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/Waste.h"

namespace klondike {

namespace {

// The cards lying on top of card in its spot, the card itself first.
std::vector<Card*> CardAndCardsAbove(const Card& card) {
  std::vector<Card*> above;
  const TableSpot* spot = card.GetTableSpot();
  if (!spot) return above;
  bool found = false;
  for (Card* each : spot->GetAllAttachedCards()) {
    if (each == &card) found = true;
    if (found) above.push_back(each);
  }
  return above;
}

}  // namespace

bool CardMoveValidator::IsValidDrag(const Card& card) const {
  const TableSpot* spot = card.GetTableSpot();
  if (dynamic_cast<const Stock*>(spot)) return false;
  if (!card.IsFacedUp()) return false;
  if (!spot) return true;
  if (dynamic_cast<const Waste*>(spot)) return spot->GetTopCard() == &card;
  return true;
}

bool CardMoveValidator::IsPossibleMove(const TableSpot* spot) const {
  if (!spot) return true;
  return !dynamic_cast<const Stock*>(spot) && !dynamic_cast<const Waste*>(spot);
}

bool CardMoveValidator::IsValidMove(const Card& card, const TableSpot* destination, PlayerMovementType type) const {
  if (!destination) return false;
  if (card.GetTableSpot() != destination) {
    if (dynamic_cast<const Pile*>(destination)) {
      const Card* top = destination->GetTopCard();
      if (!top) return card.Value() == CardValue::KING;
      return card.SuitColor() != top->SuitColor() &&
             static_cast<int>(card.Value()) == static_cast<int>(top->Value()) - 1 && top->IsFacedUp();
    }
  }
  return FoundationAccepts(card, destination, type);
}

bool CardMoveValidator::FoundationAccepts(const Card& card, const TableSpot* destination,
                                          PlayerMovementType type) const {
  if (!dynamic_cast<const Foundation*>(destination)) return false;
  const bool tipOnPile = type == PlayerMovementType::TIP && dynamic_cast<const Pile*>(card.GetTableSpot());
  const std::size_t groupSize = tipOnPile ? CardAndCardsAbove(card).size() : card.GetGroupedChildrenCards().size();
  if (groupSize > 1) return false;
  const Card* top = destination->GetTopCard();
  if (!top) return card.Value() == CardValue::ACE;
  return card.Suit() == top->Suit() && card.SuitColor() == top->SuitColor() &&
         static_cast<int>(card.Value()) == static_cast<int>(top->Value()) + 1;
}

bool CardMoveValidator::IsScoringMove(const Card& card, const TableSpot* destination) const {
  const TableSpot* origin = card.GetTableSpot();
  const bool fromPile = dynamic_cast<const Pile*>(origin) != nullptr;
  const bool fromWaste = dynamic_cast<const Waste*>(origin) != nullptr;
  if (dynamic_cast<const Foundation*>(destination)) {
    return (fromPile || fromWaste) && CardAndCardsAbove(card).size() < 2;
  }
  if (dynamic_cast<const Pile*>(destination)) {
    if (fromWaste) return true;
    if (!fromPile) return false;
    if (card.Order() >= 1) {
      const Card* under = origin->GetCardByOrder(card.Order());
      return under && !under->IsFacedUp();
    }
    return destination->CardCount() > 0;
  }
  return false;
}

}  // namespace klondike
