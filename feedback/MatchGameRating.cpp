/*
 * Forwards the match's calls to GameRating, locking the popup handler so that it stays alive until
 * the prompt call returns.
 */
#include "feedback/MatchGameRating.h"

#include "feedback/GameRating.h"
#include "screens/popups/PopupHandler.h"

namespace klondike {

MatchGameRating::MatchGameRating(PopupHandler& popupHandler) : popupHandler_(popupHandler.WeakSelf<PopupHandler>()) {}

void MatchGameRating::IncrementMatchEndOrLeaveGame() { GameRating::IncrementMatchEndOrLeaveGame(); }

void MatchGameRating::ShowRatingPopupIfNeeds(ScreenID screen) {
  if (auto popups = popupHandler_.lock()) GameRating().ShowRatingPopupIfNeeds(*popups, screen);
}

}  // namespace klondike
