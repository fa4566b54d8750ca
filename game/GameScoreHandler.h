// The running score and movement counter of a match. The spots, the stock and
// the match handler report what happened through IGameScoreHandler; each change
// of the score is told to the one score listener (last, current, why), which
// the match handler sets at every match start. Lives in the scene; the point
// values come from the score asset set on it (the standard values without one).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "game/GameScoreDatabase.h"
#include "game/GameScoringType.h"
#include "game/IGameScoreHandler.h"
#include "persistence/DrawMode.h"

namespace klondike {

class GameScoreHandler : public engine::Component, public IGameScoreHandler {
 public:
  using ScoreUpdateListener = std::function<void(int lastScore, int currentScore, GameScoringType type)>;

  // Draw-three replenishes that cost nothing in a match.
  static constexpr int FREE_DRAW_THREE_REPLENISHES = 4;
  static constexpr int VEGAS_MODE_START_COST = 52;

  void SetGameScoreDatabase(const GameScoreDatabase* database) { gameScoreDatabase_ = database; }
  void SetOnScoreUpdateListener(ScoreUpdateListener listener) { onScoreUpdateListener_ = std::move(listener); }

  void OnMoveCard() override;
  // A draw from the stock: one movement more.
  void OnBuyCard();
  void OnMoveCardToFoundation() override;
  void OnRemoveCardFromFoundation() override;
  void OnPileCardReveal() override;
  void OnPutWasteCardOnTable() override;
  void OnActivateTip() override;
  void OnActivateUndo() override;
  void OnActivateMagicWand() override;
  void OnReplenishStock(DrawMode drawRule) override;
  // Opens a Vegas match at -52.
  void OnVegasModeEnable();

  int GetCurrentScore() const { return currentScore_; }
  int GetCurrentMovements() const { return currentMovements_; }
  int GetStockReplenishes() const { return stockReplenishes_; }
  // Restoring a saved game.
  void SetCurrentScore(int score) { currentScore_ = score; }
  void SetCurrentMovements(int movements) { currentMovements_ = movements; }

  // The bonus for finishing in this many whole seconds; shrinks with time.
  int GetTimeBasedBonus(int matchDurationInSeconds) const;
  int GetTotalScore(int matchDurationInSeconds) const;
  void Clear();

  const GameScore& Points() const;

 private:
  void AddPoints(std::int64_t points, GameScoringType type);

  const GameScoreDatabase* gameScoreDatabase_ = &GameScoreDatabase::Standard();
  ScoreUpdateListener onScoreUpdateListener_;
  std::int32_t currentMovements_ = 0;
  std::int32_t currentScore_ = 0;
  std::int32_t stockReplenishes_ = 0;
};

}  // namespace klondike
