// The movement history of a match as the table sees it: the spots and the stock
// record through SaveMovement, the match handler undoes, clears and restores.
// PlayerMovementHandler implements it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/PlayerMovement.h"

namespace klondike {

class Deck;
class TableSpots;

class IPlayerMovementHandler {
 public:
  virtual ~IPlayerMovementHandler() = default;

  // Appends the movement and stores the whole list.
  virtual void SaveMovement(PlayerMovement movement) = 0;
  // Plays the last undoable movement backwards, removes it from the list and
  // stores the list; undoAnimationEnd runs when the table is back at rest (also
  // for a movement that moves nothing). Nothing happens when none is undoable.
  virtual void UndoMovement(std::function<void()> undoAnimationEnd) = 0;
  // A new empty list; the stored one is deleted.
  virtual void ClearPlayerMovements() = 0;
  // The last movement that is neither a tip nor an undo, or null; valid until
  // the list changes.
  virtual const PlayerMovement* GetLastMovementToUndo() const = 0;
  virtual const std::vector<PlayerMovement>& GetAllMovements() const = 0;
  virtual std::vector<PlayerMovement> GetAllMovements(PlayerMovementType type) const = 0;
  // Replaces the list by the stored one with its cards and spots looked up by
  // name (a spot name that no spot has leaves that spot null). A stored card
  // name that the deck does not have stops the restore: the list is left empty
  // and the result is empty, so the caller starts a fresh match.
  virtual std::optional<std::vector<PlayerMovement>> GetAllMovementsFromPreferences(Deck& deck,
                                                                                    TableSpots& tableSpots) = 0;
  // The same, leaving tips and undos without live parts.
  virtual std::optional<std::vector<PlayerMovement>> GetAllMovementsPossibleToUndoFromPreferences(
      Deck& deck, TableSpots& tableSpots) = 0;
};

}  // namespace klondike
