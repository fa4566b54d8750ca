// The rating prompt's side of a match: every won match counts towards asking,
// and the end of a won match may ask over the given screen. The rating part of
// the game implements it (with the game screen's popup handler); the match
// handler's end routine calls it. The match's default never asks.
#pragma once

#include "game/ScreenID.h"

namespace klondike {

class IGameRating {
 public:
  virtual ~IGameRating() = default;
  virtual void IncrementMatchEndOrLeaveGame() = 0;
  virtual void ShowRatingPopupIfNeeds(ScreenID screen) = 0;
};

}  // namespace klondike
