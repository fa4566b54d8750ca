#include "game/GameScoreHandler.h"

#include <algorithm>
#include <cstdint>

namespace klondike {

namespace {

// Scores and counts stop at the ends of their range: a resumed match or a
// score asset may carry any 32-bit value, and a step past the end must not wrap.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

void CountOneMore(std::int32_t& count) { count = Saturated(std::int64_t{count} + 1); }

}  // namespace

const GameScore& GameScoreHandler::Points() const { return gameScoreDatabase_->GameScore; }

void GameScoreHandler::AddPoints(std::int64_t points, GameScoringType type) {
  int lastScore = currentScore_;
  currentScore_ = Saturated(currentScore_ + points);
  if (onScoreUpdateListener_) onScoreUpdateListener_(lastScore, currentScore_, type);
}

void GameScoreHandler::OnMoveCard() { CountOneMore(currentMovements_); }

void GameScoreHandler::OnBuyCard() { CountOneMore(currentMovements_); }

void GameScoreHandler::OnMoveCardToFoundation() {
  AddPoints(Points().MoveCardToFoundationPoints, GameScoringType::MOVE_CARD_TO_FOUNDATION);
}

void GameScoreHandler::OnRemoveCardFromFoundation() {
  AddPoints(-std::int64_t{Points().RemoveCardFromFoundationCostPoints}, GameScoringType::REMOVE_CARD_FROM_FOUNDATION);
}

void GameScoreHandler::OnPileCardReveal() {
  AddPoints(Points().PileCardRevealPoints, GameScoringType::PILE_CARD_REVEAL);
}

void GameScoreHandler::OnPutWasteCardOnTable() {
  AddPoints(Points().PutWasteCardOnTablePoints, GameScoringType::PUT_WASTE_CARD_ON_TABLE);
}

void GameScoreHandler::OnActivateTip() { AddPoints(-std::int64_t{Points().TipCostPoints}, GameScoringType::USE_TIP); }

void GameScoreHandler::OnActivateUndo() {
  AddPoints(-std::int64_t{Points().UndoCostPoints}, GameScoringType::USE_UNDO);
  CountOneMore(currentMovements_);
}

void GameScoreHandler::OnActivateMagicWand() {
  AddPoints(-std::int64_t{Points().MagicWandCostPoints}, GameScoringType::USE_MAGIC_WAND);
}

void GameScoreHandler::OnReplenishStock(DrawMode drawRule) {
  if (drawRule == DrawMode::ONE) {
    AddPoints(-std::int64_t{Points().ReplenishStockCostDrawOneMode}, GameScoringType::REPLENISH_STOCK_DRAW_ONE_MODE);
  } else if (stockReplenishes_ >= FREE_DRAW_THREE_REPLENISHES) {
    AddPoints(-std::int64_t{Points().ReplenishStockCostDrawThreeMode}, GameScoringType::REPLENISH_STOCK_DRAW_THREE_MODE);
  }
  CountOneMore(stockReplenishes_);
  CountOneMore(currentMovements_);
}

void GameScoreHandler::OnVegasModeEnable() { AddPoints(-VEGAS_MODE_START_COST, GameScoringType::ENABLE_VEGAS_MODE); }

int GameScoreHandler::GetTimeBasedBonus(int matchDurationInSeconds) const {
  const GameScore& points = Points();
  std::int64_t bonus = points.TotalBonusTimeScore;
  if (points.ScoreDeductionIntervalInSeconds != 0) {
    // Widened so a very long match cannot overflow; the quotient truncates towards zero.
    std::int64_t deduction = static_cast<std::int64_t>(matchDurationInSeconds) * points.ScoreDeductionBasedOnTimePoints;
    bonus -= deduction / points.ScoreDeductionIntervalInSeconds;
  }
  bonus = std::max<std::int64_t>(bonus, points.MinimumBonusTimeScore);
  return static_cast<int>(std::min<std::int64_t>(bonus, INT32_MAX));
}

int GameScoreHandler::GetTotalScore(int matchDurationInSeconds) const {
  return Saturated(std::int64_t{currentScore_} + GetTimeBasedBonus(matchDurationInSeconds));
}

void GameScoreHandler::Clear() {
  currentMovements_ = 0;
  currentScore_ = 0;
  stockReplenishes_ = 0;
}

}  // namespace klondike
