// One recorded action of a match: which cards moved from which spot to which,
// or the use of a tip or an undo. The public fields are what the stored list
// holds (PlayerMovementData); the live card and spot references are rebuilt
// from the names when a match is resumed. Built by the spots and the stock,
// owned by PlayerMovementHandler's list.
#pragma once

#include <string>
#include <vector>

#include "game/PlayerMovementType.h"
#include "persistence/PlayerMovementData.h"

namespace klondike {

class Card;
class TableSpot;

class PlayerMovement {
 public:
  PlayerMovement() = default;
  // A move of cards (bottom first); fills the names from the cards and spots.
  PlayerMovement(std::vector<Card*> cards, TableSpot* oldTableSpot, TableSpot* newTableSpot, PlayerMovementType type,
                 bool needsFlip);
  // A magic-wand move: oldCardOrder is the card's Order in its old pile.
  PlayerMovement(std::vector<Card*> cards, TableSpot* oldTableSpot, TableSpot* newTableSpot, PlayerMovementType type,
                 int oldCardOrder);
  // A tip or an undo: no cards, no spots.
  explicit PlayerMovement(PlayerMovementType type);

  std::vector<std::string> carsdName;
  std::string oldTableSpotName;
  std::string newTableSpotName;
  PlayerMovementType playerMovementType = PlayerMovementType::NONE;
  bool needsFlip = false;
  int oldCardOrder = 0;

  void SetCards(std::vector<Card*> cards) { cards_ = std::move(cards); }
  const std::vector<Card*>& GetCards() const { return cards_; }
  void SetOldTableSpot(TableSpot* spot) { oldTableSpot_ = spot; }
  TableSpot* GetOldTableSpot() const { return oldTableSpot_; }
  void SetNewTableSpot(TableSpot* spot) { newTableSpot_ = spot; }
  TableSpot* GetNewTableSpot() const { return newTableSpot_; }

  // The stored form and back (live parts are left empty by FromData).
  PlayerMovementData ToData() const;
  static PlayerMovement FromData(const PlayerMovementData& data);

 private:
  std::vector<Card*> cards_;
  TableSpot* oldTableSpot_ = nullptr;
  TableSpot* newTableSpot_ = nullptr;
};

}  // namespace klondike
