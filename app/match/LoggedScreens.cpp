#include "app/match/LoggedScreens.h"

#include "engine/core/Log.h"
#include "persistence/TimeUtils.h"

namespace app {

namespace {

const char* OnOff(bool value) { return value ? "on" : "off"; }

template <class... Parts>
void Say(const Parts&... parts) {
  engine::Log::Info("Game screen: ", parts...);
}

}  // namespace

void LoggedScreens::SetMovementsHUDEnabled(bool enabled) { Say("movements HUD ", OnOff(enabled)); }
void LoggedScreens::SetTipVisibility(bool visible) { Say("tip button ", OnOff(visible)); }
void LoggedScreens::SetMagicWandVisibility(bool visible) { Say("magic wand button ", OnOff(visible)); }
void LoggedScreens::SetUndoVisibility(bool visible) { Say("undo button ", OnOff(visible)); }
void LoggedScreens::SetMagicWandEnabled(bool enabled) { Say("magic wand ", enabled ? "enabled" : "disabled"); }
void LoggedScreens::SetAutoCompleteButtonEnabled(bool enabled) { Say("auto-complete button ", OnOff(enabled)); }
void LoggedScreens::SetBottomPanelEnabled(bool enabled) { Say("bottom panel ", enabled ? "shown" : "hidden"); }
void LoggedScreens::SetStandardBannerBackgroundEnabled(bool enabled) { Say("banner strip ", OnOff(enabled)); }
void LoggedScreens::UpdateMovementsText(int movements) { Say("movements ", movements); }
void LoggedScreens::UpdateTimerText(float elapsedTimeInSeconds) {
  timerText_ = klondike::TimeUtils::TimeInSecondsToString(elapsedTimeInSeconds);
}
void LoggedScreens::UpdateScoreText(int score) { Say("score ", score); }
void LoggedScreens::ResetHUD() {
  timerText_ = klondike::TimeUtils::TimeInSecondsToString(0.0);
  Say("HUD reset");
}
void LoggedScreens::SetMagicWandRemainingQuantity(const std::string& text) { Say("magic wands left ", text); }

void LoggedScreens::ShowAutoCompletePopup() { Say("auto-complete offered"); }
void LoggedScreens::ShowNoMoreValidMovesMagicWand() { Say("the magic wand has no move"); }
void LoggedScreens::ShowNoMoreTips() { Say("no more tips"); }
void LoggedScreens::ShowNoMoreMovementsToUndo() { Say("nothing to undo"); }
void LoggedScreens::OnEndGame(Action start, Action end) {
  Say("to the end-game screen");
  if (start) start();
  if (end) end();
}

void LoggedScreens::LoadResults(const klondike::MatchResults& results) {
  engine::Log::Info("End-game screen: results", results.ToString());
}
void LoggedScreens::ShowNewRecordMark() { engine::Log::Info("End-game screen: new record"); }
void LoggedScreens::OnUpdateCurrentScore(int) {}

}  // namespace app
