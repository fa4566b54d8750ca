/*
 * Writes the end-game screen's texts through the pointers in texts_. LoadStaticTexts fills the
 * labels from the game strings, LoadResults fills both result columns and the bonus, and
 * UpdateCurrentScoreText then rewrites just the current score.
 */
#include "screens/endgame/EndGameScreenViewHandler.h"

#include <string>

#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"
#include "settings/StringUtils.h"

namespace klondike {

void EndGameScreenViewHandler::LoadStaticTexts() {
  // Each pointer is used without a check, so a label added to EndGameScreenTexts must be set
  // before this runs.
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  texts_.youWinLabel->SetText(strings.YouWin);
  texts_.bestGameLabel->SetText(strings.BestGame);
  texts_.currentGameLabel->SetText(strings.CurrentGame);
  texts_.movementsLabel->SetText(StringUtils::FirstLetterToUpperCase(strings.Movements));
  texts_.timeLabel->SetText(strings.Time);
  texts_.scoreLabel->SetText(strings.Score);
  texts_.newRecordText->SetText(strings.NewRecord);
  texts_.bonusRibbonText->SetText(strings.Bonus);
  texts_.bonusMessage->SetText(strings.TimeBasedBonusMessage);
  texts_.bonusScoreLabel->SetText(strings.AbreviatedScore);
  texts_.exitButtonText->SetText(strings.Quit);
  texts_.restartButtonText->SetText(strings.Restart);
  texts_.newGameButtonText->SetText(strings.NewGame);
}

// With a CurrentScore of 500 and a TimeBasedBonus of 120, the column reads 500 and the bonus 120.
// Load before counting up: a later load would put the score back to 500.
void EndGameScreenViewHandler::LoadResults(const MatchResults& matchResults) {
  texts_.bestGameMovementsText->SetText(std::to_string(matchResults.BestGameMovements));
  texts_.currentGameMovementsText->SetText(std::to_string(matchResults.CurrentMovements));
  texts_.bestGameTimeText->SetText(matchResults.BestGameTime);
  texts_.currentGameTimeText->SetText(matchResults.CurrentTime);
  texts_.bestGameScoreText->SetText(std::to_string(matchResults.BestGameScore));
  texts_.currentGameScoreText->SetText(std::to_string(matchResults.CurrentScore));
  texts_.bonusScore->SetText(std::to_string(matchResults.TimeBasedBonus));
}

void EndGameScreenViewHandler::UpdateCurrentScoreText(int newScore) {
  texts_.currentGameScoreText->SetText(std::to_string(newScore));
}

}  // namespace klondike
