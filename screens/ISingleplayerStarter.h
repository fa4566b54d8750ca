// Where the main screen's play button leads: at the end of the transition to
// the game screen it starts a new match (newGame, with the saved game the
// player declined, if any) or resumes the saved one. The game screen's events
// implement it; the main screen holds it.
#pragma once

#include <optional>

#include "persistence/SavedGame.h"

namespace klondike {

class ISingleplayerStarter {
 public:
  virtual ~ISingleplayerStarter() = default;
  virtual void OnStartSingleplayer(bool newGame, std::optional<SavedGame> savedGame) = 0;
};

}  // namespace klondike
