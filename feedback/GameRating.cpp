/*
 * Decides when to ask for a rating from two stored integers, a count of finished or left games and
 * an opt-out flag. Callers raise or clear the count; the check itself changes nothing.
 */
#include "feedback/GameRating.h"

#include "engine/store/PreferenceStore.h"
#include "screens/popups/PopupHandler.h"
#include "settings/ProjectConfiguration.h"

namespace klondike {

void GameRating::ShowRatingPopupIfNeeds(PopupHandler& popup, ScreenID screenID) {
  if (IsRatingPopupDue()) popup.ShowRatingPopup(screenID);
}

bool GameRating::IsRatingPopupDue() {
  // All three must hold: a store reference, the flag still 0 (1 means never ask again), and the
  // count at or above the threshold.
  return ProjectConfiguration::GameFlavor().HasStoreReference &&
         engine::PlayerPrefs::GetInt(CAN_SHOW_RATING_POPUP) == 0 &&
         engine::PlayerPrefs::GetInt(MATCH_END_OR_LEAVE_GAME_QUANTITY) >= MAX_SCREEN_VIEWS_TO_SHOW_POPUP;
}

void GameRating::DoNotShowRatingPopupAgain() { engine::PlayerPrefs::SetInt(CAN_SHOW_RATING_POPUP, 1); }

void GameRating::IncrementMatchEndOrLeaveGame() {
  engine::PlayerPrefs::SetInt(MATCH_END_OR_LEAVE_GAME_QUANTITY,
                              engine::PlayerPrefs::GetInt(MATCH_END_OR_LEAVE_GAME_QUANTITY) + 1);
}

void GameRating::ClearMatchEndOrMatchQuitScreenView() {
  engine::PlayerPrefs::SetInt(MATCH_END_OR_LEAVE_GAME_QUANTITY, 0);
}

}  // namespace klondike
