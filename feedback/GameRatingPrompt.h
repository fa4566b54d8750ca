// The interface's rating prompt: asked when the player is back on the main
// screen after leaving a match, it checks the rating rule and shows the
// prompt when it is due. Keeps no state; the composition root owns one and
// gives it to the interface.
#pragma once

#include "screens/IRatingPrompt.h"

namespace klondike {

class GameRatingPrompt final : public IRatingPrompt {
 public:
  void ShowRatingPopupIfNeeds(PopupHandler& popupHandler, ScreenID screen) override;
};

}  // namespace klondike
