// The statistics screen's display: its labels and the lifetime statistics,
// counters in decimal and times as the player reads them (a total past a day
// shows its hours in full). On the statistics screen's object, next to
// StatsScreenEvents, which loads it.
#pragma once

#include "persistence/Stats.h"
#include "screens/ViewHandler.h"

namespace engine {
class Text;
}

namespace klondike {

// The texts the builder made; every pointer is set.
struct StatsScreenTexts {
  engine::Text* statsTitle = nullptr;
  engine::Text* victoriesLabel = nullptr;
  engine::Text* victories = nullptr;
  engine::Text* bestTimeLabel = nullptr;
  engine::Text* bestTime = nullptr;
  engine::Text* TotalTimeLabel = nullptr;
  engine::Text* TotalTime = nullptr;
  engine::Text* averageTimeLabel = nullptr;
  engine::Text* averageTime = nullptr;
  engine::Text* fewestMovementsLabel = nullptr;
  engine::Text* fewestMovements = nullptr;
  engine::Text* victoriesWithoutUndoLabel = nullptr;
  engine::Text* victoriesWithoutUndo = nullptr;
  engine::Text* victoriesWithoutMagicWandLabel = nullptr;
  engine::Text* victoriesWithoutMagicWand = nullptr;
  engine::Text* victoriesWithoutTipLabel = nullptr;
  engine::Text* victoriesWithoutTip = nullptr;
  engine::Text* bestScoreLabel = nullptr;
  engine::Text* bestScore = nullptr;
  engine::Text* resetStatsLabel = nullptr;
};

class StatsScreenViewHandler : public ViewHandler {
 public:
  explicit StatsScreenViewHandler(StatsScreenTexts texts) : texts_(texts) {}

  void LoadStaticTexts() override;
  void LoadStats(const Stats& stats);

  const StatsScreenTexts& Texts() const { return texts_; }

 private:
  StatsScreenTexts texts_;
};

}  // namespace klondike
