#include "game/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "game/Card.h"
#include "game/TableSpot.h"

namespace klondike {

namespace {

std::vector<std::string> NamesOf(const std::vector<Card*>& cards) {
  std::vector<std::string> names;
  names.reserve(cards.size());
  for (const Card* card : cards) names.push_back(card->Owner().Name());
  return names;
}

std::string NameOf(const TableSpot* spot) { return spot ? spot->Owner().Name() : std::string(); }

}  // namespace

PlayerMovement::PlayerMovement(std::vector<Card*> cards, TableSpot* oldTableSpot, TableSpot* newTableSpot,
                               PlayerMovementType type, bool needsFlip)
    : carsdName(NamesOf(cards)),
      oldTableSpotName(NameOf(oldTableSpot)),
      newTableSpotName(NameOf(newTableSpot)),
      playerMovementType(type),
      needsFlip(needsFlip),
      cards_(std::move(cards)),
      oldTableSpot_(oldTableSpot),
      newTableSpot_(newTableSpot) {}

PlayerMovement::PlayerMovement(std::vector<Card*> cards, TableSpot* oldTableSpot, TableSpot* newTableSpot,
                               PlayerMovementType type, int oldCardOrder)
    : carsdName(NamesOf(cards)),
      oldTableSpotName(NameOf(oldTableSpot)),
      newTableSpotName(NameOf(newTableSpot)),
      playerMovementType(type),
      oldCardOrder(oldCardOrder),
      cards_(std::move(cards)),
      oldTableSpot_(oldTableSpot),
      newTableSpot_(newTableSpot) {}

PlayerMovement::PlayerMovement(PlayerMovementType type) : playerMovementType(type) {}

PlayerMovementData PlayerMovement::ToData() const {
  return PlayerMovementData{carsdName, oldTableSpotName, newTableSpotName, static_cast<int>(playerMovementType),
                            needsFlip, oldCardOrder};
}

PlayerMovement PlayerMovement::FromData(const PlayerMovementData& data) {
  PlayerMovement movement(static_cast<PlayerMovementType>(data.playerMovementType));
  movement.carsdName = data.carsdName;
  movement.oldTableSpotName = data.oldTableSpotName;
  movement.newTableSpotName = data.newTableSpotName;
  movement.needsFlip = data.needsFlip;
  movement.oldCardOrder = data.oldCardOrder;
  return movement;
}

}  // namespace klondike
