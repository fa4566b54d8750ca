// The movement history of the running match and its undo. The spots and the
// stock record every action through SaveMovement; the match handler undoes,
// clears the list and restores it when a saved match is resumed. The list is
// stored after every change. Lives on the match handler's object.
//
// Undo plays the last undoable movement backwards:
//   drag, tap                 the cards fly back to their old spot, after the
//                             card they uncovered has been turned down again
//   auto-complete             the card flies back when it fits where it came
//                             from (the waste, or on its old pile's top);
//                             otherwise it stays on its foundation
//   magic wand                the card goes back into the middle of its old
//                             pile, face down, the cards above it making room
//   stock draw                the drawn cards go back onto the stock, face down
//   replenish                 the stock's cards go back onto the waste, face up
// The completion runs exactly once, when the table is at rest again.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/IPlayerMovementHandler.h"
#include "game/PlayerMovement.h"

namespace klondike {

class Card;
class ISoundEffects;
class ITableMotion;

class PlayerMovementHandler : public engine::Component, public IPlayerMovementHandler {
 public:
  // Set by the table builder; undo plays through them.
  void SetTableMotion(ITableMotion* motion) { tableMotion_ = motion; }
  void SetSoundEffects(ISoundEffects* sounds) { sounds_ = sounds; }

  void SaveMovement(PlayerMovement movement) override;
  void UndoMovement(std::function<void()> undoAnimationEnd) override;
  void ClearPlayerMovements() override;
  const PlayerMovement* GetLastMovementToUndo() const override;
  const std::vector<PlayerMovement>& GetAllMovements() const override { return playerMovements_; }
  std::vector<PlayerMovement> GetAllMovements(PlayerMovementType type) const override;
  std::optional<std::vector<PlayerMovement>> GetAllMovementsFromPreferences(Deck& deck,
                                                                            TableSpots& tableSpots) override;
  std::optional<std::vector<PlayerMovement>> GetAllMovementsPossibleToUndoFromPreferences(
      Deck& deck, TableSpots& tableSpots) override;

  // The last card of the last movement of any kind, or null.
  Card* GetLastMovedCard() const;
  // The table still holds what the movement left there (guards damaged lists).
  bool CanPlayBack(const PlayerMovement& movement) const;
  // At a resume: drops the last listed move when the stored table does not show
  // it (it never landed); true when one was dropped.
  bool DropUnlandedLastMovement();

 private:
  using Action = std::function<void()>;

  void StoreMovements() const;
  std::optional<std::vector<PlayerMovement>> RestoreFromPreferences(Deck& deck, TableSpots& tableSpots,
                                                                    bool linkTipsAndUndos);
  bool CanReturnAutoCompletedCard(const PlayerMovement& movement) const;
  bool CanHideUncoveredCard(const PlayerMovement& movement) const;
  void UndoCardMove(const PlayerMovement& movement, Action end);
  void UndoMagicWand(const PlayerMovement& movement, Action end);
  void UndoStockDraw(const PlayerMovement& movement, Action end);
  void UndoReplenish(const PlayerMovement& movement, Action end);

  ITableMotion* tableMotion_ = nullptr;
  ISoundEffects* sounds_ = nullptr;
  std::vector<PlayerMovement> playerMovements_;
};

}  // namespace klondike
