// The point values of the scoring, one plain record. A new record holds the
// game's standard values; the score asset (GameScoreDatabase) may replace them.
#pragma once

#include <cstdint>

#include "engine/json/JsonRecord.h"

namespace klondike {

struct GameScore {
  std::int32_t MoveCardToFoundationPoints = 10;
  std::int32_t RemoveCardFromFoundationCostPoints = 15;
  std::int32_t PileCardRevealPoints = 5;
  std::int32_t PutWasteCardOnTablePoints = 5;
  std::int32_t TipCostPoints = 2;
  std::int32_t UndoCostPoints = 2;
  std::int32_t MagicWandCostPoints = 250;
  std::int32_t ReplenishStockCostDrawThreeMode = 20;
  std::int32_t ReplenishStockCostDrawOneMode = 100;
  std::int32_t TotalBonusTimeScore = 600;
  std::int32_t MinimumBonusTimeScore = 0;
  std::int32_t ScoreDeductionBasedOnTimePoints = 2;
  std::int32_t ScoreDeductionIntervalInSeconds = 1;

  bool operator==(const GameScore&) const = default;
};
JSON_RECORD(GameScore, MoveCardToFoundationPoints, RemoveCardFromFoundationCostPoints, PileCardRevealPoints,
            PutWasteCardOnTablePoints, TipCostPoints, UndoCostPoints, MagicWandCostPoints,
            ReplenishStockCostDrawThreeMode, ReplenishStockCostDrawOneMode, TotalBonusTimeScore, MinimumBonusTimeScore,
            ScoreDeductionBasedOnTimePoints, ScoreDeductionIntervalInSeconds)

}  // namespace klondike
