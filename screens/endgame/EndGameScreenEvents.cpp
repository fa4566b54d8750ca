/*
 * Closes the end-game screen and hands control on, and passes the match's results to the display.
 * Each of the three buttons and the back key hides the record mark and calls Close with its own
 * end action, which the navigator holds until the closing transition ends. Only then does that
 * action restart, deal anew or start a second transition to the main screen. SetMatchLinks must
 * come before the first closing, since Close and the end actions use those links.
 */
#include "screens/endgame/EndGameScreenEvents.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "game/GameHandler.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "input/CardInputHandler.h"
#include "input/InputChecker.h"
#include "screens/IMatchActions.h"
#include "screens/ScreenNavigator.h"
#include "screens/endgame/EndGameScreenAnimations.h"
#include "screens/endgame/EndGameScreenViewHandler.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/PopupHandler.h"

namespace klondike {

void EndGameScreenEvents::Awake() {
  endGameScreenViewHandler_ = Owner().GetComponent<EndGameScreenViewHandler>();
  endGameScreenAnimations_ = Owner().GetComponent<EndGameScreenAnimations>();
  assert(endGameScreenViewHandler_ && endGameScreenAnimations_ &&
         "the end-game screen's view handler and animations sit on its object");
}

// The flag is cleared only here, so after a closing the buttons stay dead until the object is
// enabled again.
void EndGameScreenEvents::OnEnable() { closing_ = false; }

void EndGameScreenEvents::OnExitGameButtonClick() {
  if (!InputChecker::IsUIInputAvailable() || closing_) return;
  endGameScreenAnimations_->HideNewRecord();
  // The match is left first, then the main screen is asked for; the back key's action has only the
  // second step.
  Close([this] {
    links_.gameScreenEvents->OnEndGameExit();
    GoToMainScreen();
  });
}

void EndGameScreenEvents::OnRestartGameButtonClick() {
  if (!InputChecker::IsUIInputAvailable() || closing_) return;
  endGameScreenAnimations_->HideNewRecord();
  Close([this] { links_.gameHandler->RestartGame(ScreenID::END_GAME); });
  // Close has already sent endgame_screen_disappear, so the appear trigger follows it.
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_appear);
}

void EndGameScreenEvents::OnNewGameButtonClick() {
  if (!InputChecker::IsUIInputAvailable() || closing_) return;
  endGameScreenAnimations_->HideNewRecord();
  Close([this] { links_.gameHandler->NewGame(ScreenID::END_GAME); });
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_appear);
}

void EndGameScreenEvents::OnInputBack() {
  // An open popup takes the back key for itself, and the screen stays open until a later press.
  if (popupHandler_.IsPopupVisible()) {
    popupHandler_.GetCurrentPopup()->OnClosePopup();
    return;
  }
  if (closing_) return;
  endGameScreenAnimations_->HideNewRecord();
  Close([this] { GoToMainScreen(); });
}

void EndGameScreenEvents::Close(std::function<void()> animationEndAction) {
  assert(links_.gameScreenEvents && links_.gameHandler && links_.cardInputHandler &&
         "the end-game screen was given its match before it opened");
  closing_ = true;
  // The end action is registered before the transition starts, so it is in place whenever the
  // animation ends.
  screenNavigator_.SetAnimationEndListener(std::move(animationEndAction));
  screenNavigator_.StartLayeredScreenTransition(ScreenID::END_GAME, ScreenID::NONE);
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::endgame_screen_disappear);
  links_.cardInputHandler->EnableCardInput();
}

void EndGameScreenEvents::GoToMainScreen() {
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_disappear);
  screenNavigator_.StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
}

void EndGameScreenEvents::LoadResults(const MatchResults& matchResults) {
  endGameScreenViewHandler_->LoadResults(matchResults);
}

void EndGameScreenEvents::ShowNewRecordMark() { endGameScreenAnimations_->ShowNewRecord(); }

void EndGameScreenEvents::OnUpdateCurrentScore(int score) { endGameScreenViewHandler_->UpdateCurrentScoreText(score); }

}  // namespace klondike
