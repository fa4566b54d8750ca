// Stands in for the game screen and the end-game screen until they exist: every
// call the match makes is written to the log and changes nothing else (the
// clock, called every frame, only keeps its text). The hand-over to the
// end-game screen is a transition of no length: both its actions run at once.
// Owned by the game scene's services; the match handler calls it.
#pragma once

#include <string>

#include "game/IEndGameScreenEvents.h"
#include "game/IGameScreenEvents.h"
#include "game/IGameScreenView.h"

namespace app {

class LoggedScreens : public klondike::IGameScreenView,
                      public klondike::IGameScreenEvents,
                      public klondike::IEndGameScreenEvents {
 public:
  // --- the game screen's view ---
  void SetMovementsHUDEnabled(bool enabled) override;
  void SetTipVisibility(bool visible) override;
  void SetMagicWandVisibility(bool visible) override;
  void SetUndoVisibility(bool visible) override;
  void SetMagicWandEnabled(bool enabled) override;
  void SetAutoCompleteButtonEnabled(bool enabled) override;
  void SetBottomPanelEnabled(bool enabled) override;
  void SetStandardBannerBackgroundEnabled(bool enabled) override;
  void UpdateMovementsText(int movements) override;
  void UpdateTimerText(float elapsedTimeInSeconds) override;
  void UpdateScoreText(int score) override;
  void ResetHUD() override;
  void SetMagicWandRemainingQuantity(const std::string& text) override;
  glm::vec3 TipIconPosition() const override { return glm::vec3(0.0f); }
  glm::vec3 MagicWandIconPosition() const override { return glm::vec3(0.0f); }
  glm::vec3 UndoIconPosition() const override { return glm::vec3(0.0f); }

  // --- the game screen's events ---
  void ShowAutoCompletePopup() override;
  void ShowNoMoreValidMovesMagicWand() override;
  void ShowNoMoreTips() override;
  void ShowNoMoreMovementsToUndo() override;
  void OnEndGame(Action start, Action end) override;

  // --- the end-game screen's events ---
  void LoadResults(const klondike::MatchResults& results) override;
  void ShowNewRecordMark() override;
  void OnUpdateCurrentScore(int score) override;

  const std::string& TimerText() const { return timerText_; }

 private:
  std::string timerText_;
};

}  // namespace app
