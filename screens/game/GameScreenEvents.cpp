/*
 * Passes the HUD's buttons, the back key and the actions of other screens on to the match handler,
 * the navigator and the popups. The tool buttons go through one gate, and the tip and the magic
 * wand also keep input off until the match calls back. Leaving a match, by abandoning or after its
 * end, closes it in the handler first and then runs ExitGame. The match must be linked before any
 * of this is used.
 */
#include "screens/game/GameScreenEvents.h"

#include <array>
#include <cassert>
#include <functional>
#include <string>

#include "audio/RandomUtils.h"
#include "audio/SFXRepository.h"
#include "audio/SongRepository.h"
#include "engine/core/GameObject.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "game/IGameRating.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "input/CardInputHandler.h"
#include "input/InputChecker.h"
#include "screens/IScreenSounds.h"
#include "screens/ScreenNavigator.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/PopupHandler.h"

namespace klondike {
namespace {

// Links the delayed trip home to the check in OnInputBack: Invoke and IsInvoking must be given the
// same name.
constexpr const char* GO_HOME_AFTER_THE_WIN = "GoHomeAfterTheWin";

void Fire(const char* trigger) { AnalyticsTriggerHandler::ExecuteTrigger(trigger); }

void EnableInput() {
  InputChecker::EnableUIInput();
  InputChecker::EnableCardInput();
}

// Has to be followed by EnableInput, or the player stays locked out; the tip and the magic wand
// put that call in the callback they give the match.
void DisableInput() {
  InputChecker::DisableUIInput();
  InputChecker::DisableCardInput();
}

}  // namespace

GameHandler& GameScreenEvents::Match() const {
  // A missing match stops here only in builds with asserts; without them, reading the empty
  // optional is undefined behaviour.
  assert(match_ && "the game screen is linked to its match before the scene starts");
  return match_->gameHandler;
}

// ============================================================================
// the HUD
// ============================================================================

bool GameScreenEvents::ToolGateAccepts() const {
  return InputChecker::IsUIInputAvailable() && !InputChecker::IsThereCardAnimationPlaying(Match().GetDeck());
}

void GameScreenEvents::OnTipButtonClick() {
  if (!ToolGateAccepts()) return;
  // Off before the match is asked, so that a callback run straight away would still have the last
  // word and leave input on.
  DisableInput();
  SFXRepository::PlayTipClick();
  Match().UseTip([] {
    EnableInput();
    SFXRepository::PlayTipAnimationEnd();
  });
}

void GameScreenEvents::OnMagicWandButtonClick() {
  if (!ToolGateAccepts()) return;
  // Counted before the availability check, so a press with no wand available counts too.
  ++Match().MagicWandClicks;
  // Returns while input is still on, because no callback would come to switch it back on.
  if (!Match().IsMagicWandAvailable()) return;
  DisableInput();
  SFXRepository::PlayMagicWandClick();
  Match().UseMagicWand([] { EnableInput(); });
}

void GameScreenEvents::OnUndoButtonClick() {
  if (!ToolGateAccepts()) return;
  SFXRepository::PlayUndoClick();
  Match().UseUndo();
}

void GameScreenEvents::OnAutoCompleteButtonClick() {
  if (!ToolGateAccepts()) return;
  Match().StartAutoComplete();
}

void GameScreenEvents::OnMenuButtonClick() {
  // Moving cards do not keep the player from the menu.
  if (!InputChecker::IsUIInputAvailable()) return;
  const Pravik::Relvane::TriggerParameters screen{{TriggerParams::screen, std::string(ScreenIDName(ScreenID::GAME))}};
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::configuration_screen_opened, screen);
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_disappear, screen);
  // Starting from NONE leaves the game screen in place under the configuration screen.
  screenNavigator_.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
}

void GameScreenEvents::OnInputBack() {
  // The delayed call will leave the match itself; abandoning it in the meantime would leave it
  // twice.
  if (IsInvoking(GO_HOME_AFTER_THE_WIN)) return;
  if (popupHandler_.IsPopupVisible()) {
    popupHandler_.GetCurrentPopup()->OnClosePopup();
    return;
  }
  Abandon(ScreenID::GAME);
}

// ============================================================================
// into and out of a match
// ============================================================================

void GameScreenEvents::OnStartSingleplayer(bool newGame, std::optional<SavedGame> savedGame) {
  GameHandler& match = Match();
  // ExitGame switched the handler off when the last match was left.
  match.Owner().SetActive(true);
  Fire(TriggerName::game_screen_appear);
  // A saved game is resumed only if there is one and no new game is asked for. A new game over a
  // saved one first reports the saved one as quit.
  if (newGame || !savedGame) {
    if (savedGame) {
      // The player declined to continue it.
      auto parameters = match.GetGameTriggerParams(ScreenID::MAIN, std::to_string(savedGame->GameSeed));
      parameters[TriggerParams::magic_wand_click] = std::to_string(match.MagicWandClicks);
      AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::match_quit, parameters);
    }
    // Comes after the quit report, which reads its parameters from this same handler.
    match.StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
  } else {
    match.StartSavedGame(*savedGame, ScreenID::MAIN);
  }
  SongRepository& songs = match_->songRepository;
  const std::array<std::function<void()>, 2> playSong{[&songs] { songs.PlaySong1(); },
                                                      [&songs] { songs.PlaySong2(); }};
  // The bounds follow the array's two entries, so another song means changing both.
  RandomUtils::RandomizeAction(0, 2, playSong);
}

void GameScreenEvents::OnEndGame(Action animationStartAction, Action animationEndAction) {
  // There is no default: a new kind of hand-over needs its own case, or neither action would be
  // passed on.
  switch (endGameHandOver_) {
    case EndGameHandOver::EndGameScreen:
      HandOverToEndGameScreen(std::move(animationStartAction), std::move(animationEndAction));
      return;
    case EndGameHandOver::BackHomeAfterAMoment:
      GoHomeAfterTheWin(std::move(animationStartAction), std::move(animationEndAction));
      return;
  }
}

void GameScreenEvents::HandOverToEndGameScreen(Action animationStartAction, Action animationEndAction) {
  Fire(TriggerName::endgame_animation_started);
  // Both listeners are in place before the transition starts, so that neither moment is missed.
  screenNavigator_.SetAnimationStartListener(std::move(animationStartAction));
  screenNavigator_.SetAnimationEndListener(std::move(animationEndAction));
  screenNavigator_.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME);
  Fire(TriggerName::game_screen_disappear);
  Fire(TriggerName::endgame_screen_appear);
  // The end-game screen switches it on again when it closes.
  match_->cardInputHandler.SetEnabled(false);
}

void GameScreenEvents::GoHomeAfterTheWin(Action animationStartAction, Action animationEndAction) {
  Fire(TriggerName::endgame_animation_started);
  // No end-game transition runs on this path, so both actions are called here at once, start
  // before end; either may be empty.
  if (animationStartAction) animationStartAction();
  if (animationEndAction) animationEndAction();
  Invoke(GO_HOME_AFTER_THE_WIN, WON_MATCH_SECONDS, [this] {
    OnEndGameExit();
    Fire(TriggerName::game_screen_disappear);
    screenNavigator_.StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  });
}

void GameScreenEvents::ExitGame() {
  match_->songRepository.Stop();
  // Only deactivated, not destroyed: the next start uses the same handler again.
  Match().Owner().SetActive(false);
}

void GameScreenEvents::OnGameAbandon() {
  Match().AbandonGame();
  ExitGame();
}

void GameScreenEvents::OnEndGameExit() {
  // Two functions with one name: the match handler's own ExitGame, then this class's, which stops
  // the music.
  Match().ExitGame();
  ExitGame();
}

// ============================================================================
// the match actions
// ============================================================================

void GameScreenEvents::OnExitGameButtonClick() {
  sounds_.PlayGenericButtonClick();
  Abandon(ScreenID::CONFIG);
}

void GameScreenEvents::OnRestartGameButtonClick() {
  sounds_.PlayGenericButtonClick();
  ShowRestartPopup([this] {
    // Comes first because it reads the navigator's current screen, which the transition after it
    // may change.
    ConfigurationHideAnalytics();
    screenNavigator_.StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
    OnRestartGame(ScreenID::GAME);
  });
}

void GameScreenEvents::OnNewGameButtonClick() {
  sounds_.PlayGenericButtonClick();
  ShowStartNewGamePopup([this] {
    ConfigurationHideAnalytics();
    screenNavigator_.StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
    OnNewGame(ScreenID::GAME);
  });
}

void GameScreenEvents::OnRestartGame(ScreenID screenID) { Match().RestartGame(screenID); }

void GameScreenEvents::OnNewGame(ScreenID screenID) { Match().NewGame(screenID); }

void GameScreenEvents::Abandon(ScreenID screenID) {
  // The confirmation comes after this function has returned, so the screen is captured by value.
  ShowAbandonPopup(
      [this, screenID] {
        ConfigurationHideAnalytics();
        CloseConfigurationScreen();
        OnGameAbandon();
        // Read after the match was left, which works because the handler still exists, merely
        // inactive.
        auto parameters = Match().GetGameTriggerParams(screenID, std::to_string(Deck::GameSeed()));
        AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::leave_game, parameters);
        match_->gameRating.IncrementMatchEndOrLeaveGame();
      },
      screenID);
}

// Fired by the three confirmations whether or not the configuration screen is open.
void GameScreenEvents::ConfigurationHideAnalytics() {
  // Tells which screen shows again: GAME reports the game screen, MAIN the home screen, and with
  // another one current nothing is sent.
  const ScreenID current = screenNavigator_.CurrentScreen();
  if (current != ScreenID::GAME && current != ScreenID::MAIN) return;
  Fire(TriggerName::configuration_screen_closed);
  Fire(current == ScreenID::GAME ? TriggerName::game_screen_appear : TriggerName::home_screen_opened);
}

void GameScreenEvents::CloseConfigurationScreen() {
  // The back key can bring up the abandon popup with no configuration screen open, and then there
  // is nothing to close.
  if (configurationScreen_.ActiveInHierarchy()) {
    screenNavigator_.StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
  }
}

// ============================================================================
// the match's popups
// ============================================================================

void GameScreenEvents::ShowAutoCompletePopup() {
  // The first action starts auto-complete without the tool gate; the second only enables the HUD's
  // button, so that the player can still start it later.
  popupHandler_.ShowAutoCompletePopup([this] { Match().StartAutoComplete(); },
                                      [this] { Match().SetAutoCompleteButtonEnable(true); });
}

void GameScreenEvents::ShowNoMoreValidMovesMagicWand() { popupHandler_.ShowNoMoreValidMovementsLeftMagicWandPopup(); }

void GameScreenEvents::ShowNoMoreTips() { popupHandler_.ShowNoMoreTipsPopup(); }

void GameScreenEvents::ShowNoMoreMovementsToUndo() { popupHandler_.ShowNoMoreMovementsToUndoPopup(); }

void GameScreenEvents::ShowRestartPopup(Action action) { popupHandler_.ShowRestartGamePopup(std::move(action)); }

void GameScreenEvents::ShowStartNewGamePopup(Action action) { popupHandler_.ShowStartNewGamePopup(std::move(action)); }

void GameScreenEvents::ShowAbandonPopup(Action action, ScreenID screenID) {
  popupHandler_.ShowAbandonGamePopup(std::move(action), screenID);
}

}  // namespace klondike
