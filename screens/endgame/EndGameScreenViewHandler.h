// The end-game screen's display: its labels, the match's results beside the
// best game's, the time bonus, and the current score as it counts up. On the
// end-game screen's object, next to EndGameScreenEvents, which drives it.
#pragma once

#include "persistence/MatchResults.h"
#include "screens/ViewHandler.h"

namespace engine {
class Text;
}

namespace klondike {

// The texts the builder made; every pointer is set.
struct EndGameScreenTexts {
  engine::Text* youWinLabel = nullptr;
  engine::Text* bestGameLabel = nullptr;
  engine::Text* currentGameLabel = nullptr;
  engine::Text* movementsLabel = nullptr;
  engine::Text* bestGameMovementsText = nullptr;
  engine::Text* currentGameMovementsText = nullptr;
  engine::Text* timeLabel = nullptr;
  engine::Text* bestGameTimeText = nullptr;
  engine::Text* currentGameTimeText = nullptr;
  engine::Text* scoreLabel = nullptr;
  engine::Text* bestGameScoreText = nullptr;
  engine::Text* currentGameScoreText = nullptr;
  engine::Text* newRecordText = nullptr;
  engine::Text* bonusRibbonText = nullptr;
  engine::Text* bonusMessage = nullptr;
  engine::Text* bonusScore = nullptr;
  engine::Text* bonusScoreLabel = nullptr;
  // The buttons' labels.
  engine::Text* exitButtonText = nullptr;
  engine::Text* restartButtonText = nullptr;
  engine::Text* newGameButtonText = nullptr;
};

class EndGameScreenViewHandler : public ViewHandler {
 public:
  explicit EndGameScreenViewHandler(EndGameScreenTexts texts) : texts_(texts) {}

  void LoadStaticTexts() override;
  // The times are shown as the results carry them; the current score is the
  // score without the bonus, which the count-up then adds.
  void LoadResults(const MatchResults& matchResults);
  void UpdateCurrentScoreText(int newScore);

  const EndGameScreenTexts& Texts() const { return texts_; }

 private:
  EndGameScreenTexts texts_;
};

}  // namespace klondike
