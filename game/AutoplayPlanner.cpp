#include "game/AutoplayPlanner.h"

#include "game/Card.h"
#include "game/CardMoveValidator.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameHandler.h"
#include "game/ITableSettings.h"
#include "game/Pile.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpots.h"
#include "game/Waste.h"

namespace klondike {

AutoplayAction AutoplayPlanner::Next() {
  ++actions_;
  if (actions_ > MAX_ACTIONS) return {};
  return Choose();
}

AutoplayAction AutoplayPlanner::Choose() {
  using Kind = AutoplayAction::Kind;
  const TableSpots& spots = *table_.tableSpots;
  if (table_.solutioner->IsAbleToAutoComplete(*table_.deck)) return {.kind = Kind::AUTO_COMPLETE};

  const Progress now = Measure();
  if (now.hidden < best_.hidden || now.home > best_.home || now.undealt < best_.undealt) {
    best_ = {std::min(now.hidden, best_.hidden), std::max(now.home, best_.home), std::min(now.undealt, best_.undealt)};
    stockTouchesWithoutProgress_ = 0;
  }

  if (drawn_ && !undone_) {
    undone_ = true;
    return {.kind = Kind::UNDO};
  }

  AutoplayAction move = FindMove();
  if (move.card) {
    if (moves_ % MOVES_PER_TIP == 0 && !tipShownForMove_) {
      tipShownForMove_ = true;
      return {.kind = Kind::TIP};
    }
    tipShownForMove_ = false;
    ++moves_;
    return move;
  }

  const int touchable = spots.StockSpot->CardCount() + spots.WasteSpot->CardCount();
  const int perTouch = static_cast<int>(table_.services.tableSettings->GetSavedDrawMode());
  // A round of the stock: every card seen once, then the replenish.
  const int round = (spots.StockSpot->CardCount() + perTouch - 1) / perTouch +
                    (spots.WasteSpot->CardCount() + perTouch - 1) / perTouch + 1;
  if (touchable > 0 && stockTouchesWithoutProgress_ <= round) {
    ++stockTouchesWithoutProgress_;
    drawn_ = true;
    return {.kind = Kind::DRAW};
  }
  TableSpot* destination = nullptr;
  if (table_.gameHandler->IsMagicWandAvailable() && table_.solutioner->FindMagicMove(destination)) {
    stockTouchesWithoutProgress_ = 0;
    return {.kind = Kind::MAGIC_WAND};
  }
  return {};
}

AutoplayAction AutoplayPlanner::FindMove() const {
  using Kind = AutoplayAction::Kind;
  const TableSpots& spots = *table_.tableSpots;
  const Solutioner& solver = *table_.solutioner;
  CardMoveValidator validator;

  // Home first: a pile's top card, then the waste's.
  std::vector<Card*> tops;
  for (Pile* pile : spots.Piles) {
    if (Card* top = pile->GetTopCard(); top && top->IsFacedUp()) tops.push_back(top);
  }
  if (Card* top = spots.WasteSpot->GetTopCard()) tops.push_back(top);
  for (Card* card : tops) {
    for (Foundation* foundation : spots.Foundations) {
      if (validator.IsValidMove(*card, foundation, PlayerMovementType::DRAG_AND_DROP)) {
        const bool tapGoesThere = solver.FindValidMove(*card, PlayerMovementType::SINGLE_TAP) == foundation;
        return {.kind = tapGoesThere ? Kind::TAP : Kind::MOVE, .card = card, .destination = foundation};
      }
    }
  }

  TableSpot* destination = nullptr;
  const std::vector<Card*> tip = solver.FindTip(destination);
  if (tip.empty() || !destination) return {};
  // The tip lists its cards top first: the card to pick up is the last.
  Card* base = tip.back();
  return {.kind = Kind::MOVE, .card = base, .destination = destination};
}

void AutoplayPlanner::PlayDirectly(const AutoplayAction& action, const Table& table) {
  using Kind = AutoplayAction::Kind;
  GameHandler& handler = *table.gameHandler;
  switch (action.kind) {
    case Kind::MOVE:
    case Kind::TAP: {
      const PlayerMovementType type =
          action.kind == Kind::MOVE ? PlayerMovementType::DRAG_AND_DROP : PlayerMovementType::SINGLE_TAP;
      TableSpot* destination = action.kind == Kind::MOVE ? action.destination
                                                         : table.solutioner->FindValidMove(*action.card, type);
      TableSpot* origin = action.card->GetTableSpot();
      if (!destination || !origin) return;
      if (auto* pile = dynamic_cast<Pile*>(origin)) pile->GroupCardsIntoNode(*action.card);
      origin->DettachCard(*action.card);
      destination->SendCardToMe(*action.card, type, origin, 0.0f, nullptr);
      return;
    }
    case Kind::DRAW:
      table.tableSpots->StockSpot->OnBuyCard();
      return;
    case Kind::TIP:
      handler.UseTip(nullptr);
      return;
    case Kind::MAGIC_WAND:
      ++handler.MagicWandClicks;
      if (handler.IsMagicWandAvailable()) handler.UseMagicWand(nullptr);
      return;
    case Kind::UNDO:
      handler.UseUndo();
      return;
    case Kind::AUTO_COMPLETE:
      handler.StartAutoComplete();
      return;
    case Kind::GIVE_UP:
      return;
  }
}

AutoplayPlanner::Progress AutoplayPlanner::Measure() const {
  const TableSpots& spots = *table_.tableSpots;
  Progress progress{0, 0, spots.StockSpot->CardCount() + spots.WasteSpot->CardCount()};
  for (Pile* pile : spots.Piles) progress.hidden += static_cast<int>(pile->GetUnrevealedCards().size());
  for (Foundation* foundation : spots.Foundations) progress.home += foundation->CardCount();
  return progress;
}

}  // namespace klondike
