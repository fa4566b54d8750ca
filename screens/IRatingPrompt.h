// Whether to ask for a rating now, and asking: what the interface calls when
// the player comes back to the main screen from a match (the abandon popup's
// confirmation ends its transition with it). The rating and feedback part of
// the game implements it; NoRatingPrompt never asks.
#pragma once

#include "game/ScreenID.h"

namespace klondike {

class PopupHandler;

class IRatingPrompt {
 public:
  virtual ~IRatingPrompt() = default;
  virtual void ShowRatingPopupIfNeeds(PopupHandler& popupHandler, ScreenID screen) = 0;
};

class NoRatingPrompt final : public IRatingPrompt {
 public:
  void ShowRatingPopupIfNeeds(PopupHandler&, ScreenID) override {}
};

}  // namespace klondike
