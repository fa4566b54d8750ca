/*
 * Passes the interface's request to a temporary GameRating, which decides whether the prompt
 * appears.
 */
#include "feedback/GameRatingPrompt.h"

#include "feedback/GameRating.h"

namespace klondike {

void GameRatingPrompt::ShowRatingPopupIfNeeds(PopupHandler& popupHandler, ScreenID screen) {
  GameRating().ShowRatingPopupIfNeeds(popupHandler, screen);
}

}  // namespace klondike
