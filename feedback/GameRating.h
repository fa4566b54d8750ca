// When to ask for a rating: once the player has won or left a few matches,
// the edition links to a store and the player has not yet rated or sent
// feedback. The two integers it keeps live in the preference store; a new
// GameRating is made for each check, and the class-level operations are
// called by the match, the leaving of a match and the two popups.
#pragma once

#include "game/ScreenID.h"
#include "persistence/PreferenceKeys.h"

namespace klondike {

class PopupHandler;

class GameRating {
 public:
  // 0 (or missing): the prompt may still appear; 1: never again.
  static constexpr const char* CAN_SHOW_RATING_POPUP = PreferenceKeys::CAN_SHOW_RATING_POPUP;
  // Matches won or left since the count was last cleared.
  static constexpr const char* MATCH_END_OR_LEAVE_GAME_QUANTITY = PreferenceKeys::MATCH_END_OR_LEAVE_GAME_QUANTITY;
  static constexpr int MAX_SCREEN_VIEWS_TO_SHOW_POPUP = 5;

  // Shows the prompt over the screen when it is due; showing leaves the count alone.
  void ShowRatingPopupIfNeeds(PopupHandler& popup, ScreenID screenID);
  static bool IsRatingPopupDue();

  // These write without flushing: the store commits them with its next flush.
  static void DoNotShowRatingPopupAgain();
  static void IncrementMatchEndOrLeaveGame();
  static void ClearMatchEndOrMatchQuitScreenView();
};

}  // namespace klondike
