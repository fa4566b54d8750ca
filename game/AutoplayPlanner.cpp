#include "game/AutoplayPlanner.h"

#include "engine/core/Log.h"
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
#include "game/solver/LiveTableConverter.h"

namespace klondike {

AutoplayAction AutoplayPlanner::Next() {
  if (std::optional<AutoplayAction> wait = WaitForSolver()) return *wait;
  ++actions_;
  if (actions_ > MAX_ACTIONS) return {};
  return following_ ? FollowLine() : Choose();
}

std::optional<AutoplayAction> AutoplayPlanner::WaitForSolver() {
  if (solverState_ == SolverState::NOT_ASKED) {
    std::optional<SolverTable> table = LiveTableConverter::Read(*table_.tableSpots);
    if (!table) {
      solverState_ = SolverState::ANSWERED;
      return std::nullopt;
    }
    solverState_ = SolverState::ASKING;
    solver_.Start(*table, table_.services.tableSettings->GetSavedDrawMode(), SolverBudget{},
                  [this](const SolveOutcome& outcome) {
                    solverState_ = SolverState::ANSWERED;
                    following_ = outcome.verdict == SolveVerdict::WINNABLE;
                    provedLost_ = outcome.verdict == SolveVerdict::LOST;
                    line_ = outcome.line;
                  });
  }
  if (solverState_ == SolverState::ASKING) solver_.Poll();
  if (solverState_ == SolverState::ASKING) return AutoplayAction{.kind = AutoplayAction::Kind::WAIT};
  return std::nullopt;
}

void AutoplayPlanner::Replan() {
  if (following_) AskSolverAgain();
}

void AutoplayPlanner::AskSolverAgain() {
  solver_.Cancel();
  solverState_ = SolverState::NOT_ASKED;
  following_ = false;
  line_.clear();
  next_ = 0;
}

bool AutoplayPlanner::LineFitsTheTable(const SolverMove& move) const {
  const TableSpots& spots = *table_.tableSpots;
  switch (move.kind) {
    case SolverMoveKind::DRAW: return spots.StockSpot->CardCount() > 0;
    case SolverMoveKind::REPLENISH: return spots.StockSpot->CardCount() == 0 && spots.WasteSpot->CardCount() > 0;
    case SolverMoveKind::MOVE: break;
  }
  TableSpot* origin = LiveTableConverter::SpotOf(spots, move.from);
  TableSpot* destination = LiveTableConverter::SpotOf(spots, move.to);
  const Card* card = table_.deck->FindCardByName(move.card.ToString());
  return card && card->GetTableSpot() == origin && card->IsFacedUp() &&
         CardMoveValidator().IsValidMove(*card, destination, PlayerMovementType::DRAG_AND_DROP);
}

AutoplayAction AutoplayPlanner::FollowLine() {
  using Kind = AutoplayAction::Kind;
  if (table_.solutioner->IsAbleToAutoComplete(*table_.deck)) return {.kind = Kind::AUTO_COMPLETE};
  if (drawn_ && !undone_) {
    // The draw is undone, then made again.
    undone_ = true;
    --next_;
    return {.kind = Kind::UNDO};
  }
  if (next_ >= line_.size()) {
    following_ = false;
    return Choose();
  }
  const SolverMove& move = line_[next_];
  if (!LineFitsTheTable(move)) {
    engine::Log::Warning("AutoplayPlanner: the table left the solver's line at ", move.ToString());
    AskSolverAgain();
    return {.kind = Kind::WAIT};
  }
  if (move.kind != SolverMoveKind::MOVE) {
    ++next_;
    drawn_ = true;
    return {.kind = Kind::DRAW};
  }
  const TableSpots& spots = *table_.tableSpots;
  TableSpot* origin = LiveTableConverter::SpotOf(spots, move.from);
  TableSpot* destination = LiveTableConverter::SpotOf(spots, move.to);
  Card* card = table_.deck->FindCardByName(move.card.ToString());
  if (moves_ % MOVES_PER_TIP == 0 && !tipShownForMove_) {
    tipShownForMove_ = true;
    return {.kind = Kind::TIP};
  }
  tipShownForMove_ = false;
  ++moves_;
  ++next_;
  const bool tapGoesThere = origin->GetTopCard() == card &&
                            table_.solutioner->FindValidMove(*card, PlayerMovementType::SINGLE_TAP) == destination;
  return {.kind = tapGoesThere ? Kind::TAP : Kind::MOVE, .card = card, .destination = destination};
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
    // On a lost deal the tip only says so, which changes nothing on the table.
    if (moves_ % MOVES_PER_TIP == 0 && !tipShownForMove_ && !provedLost_) {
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
    case Kind::WAIT:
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
