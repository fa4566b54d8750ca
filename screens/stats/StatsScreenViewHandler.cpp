#include "screens/stats/StatsScreenViewHandler.h"

#include <string>

#include "engine/ui/Text.h"
#include "persistence/TimeUtils.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void StatsScreenViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  texts_.statsTitle->SetText(strings.Stats);
  texts_.victoriesLabel->SetText(strings.Victories);
  texts_.bestTimeLabel->SetText(strings.BestTime);
  texts_.TotalTimeLabel->SetText(strings.TotalTime);
  texts_.averageTimeLabel->SetText(strings.AverageTime);
  texts_.fewestMovementsLabel->SetText(strings.FewestMovements);
  texts_.victoriesWithoutUndoLabel->SetText(strings.VictoriesWithoutUndo);
  texts_.victoriesWithoutMagicWandLabel->SetText(strings.VictoriesWithoutMagicWand);
  texts_.victoriesWithoutTipLabel->SetText(strings.VictoriesWithoutTip);
  texts_.bestScoreLabel->SetText(strings.BestScore);
  texts_.resetStatsLabel->SetText(strings.ResetStats);
}

void StatsScreenViewHandler::LoadStats(const Stats& stats) {
  texts_.victories->SetText(std::to_string(stats.Victories));
  texts_.bestTime->SetText(TimeUtils::TimeTextForDisplay(stats.BestTime));
  texts_.TotalTime->SetText(TimeUtils::TimeTextForDisplay(stats.TotalTime));
  texts_.averageTime->SetText(TimeUtils::TimeTextForDisplay(stats.AverageTime));
  texts_.fewestMovements->SetText(std::to_string(stats.FewestMovements));
  texts_.victoriesWithoutUndo->SetText(std::to_string(stats.VictoriesWithoutUndo));
  texts_.victoriesWithoutMagicWand->SetText(std::to_string(stats.VictoriesWithoutMagicWand));
  texts_.victoriesWithoutTip->SetText(std::to_string(stats.VictoriesWithoutTip));
  texts_.bestScore->SetText(std::to_string(stats.BestGameScore));
}

}  // namespace klondike
