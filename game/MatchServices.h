// What the match handler calls in the layers above it: the game screen's view
// and events, the end-game screen, the rating prompt, the table's shows, the
// camera, the score balloon, the celebration, the sound cues, the analytics
// triggers, the input switches and the settings loader; with the edition's
// switches. The composition root (the table builder, filled by the game scene)
// sets them once; every one left unset gets a working default that does
// nothing, or completes at once where a caller waits for a completion (the
// shows, the hand-over to the end-game screen), so nothing downstream checks
// for a missing service. Copied into the built Table, defaults included.
#pragma once

#include <functional>

#include "game/MatchFlavor.h"

namespace klondike {

class ICameraAnimation;
class IConfigurationLoader;
class IEndGameAnimation;
class IEndGameScreenEvents;
class IGameRating;
class IGameScoreAnimation;
class IGameScreenEvents;
class IGameScreenView;
class IInputSwitches;
class IMatchAnimation;
class IMatchSounds;
class IMatchTriggers;
struct Table;

// Makes the table's shows once the table and its motion exist, inside the
// builder's loading bracket; they live as long as the table.
using MatchAnimationMaker = std::function<IMatchAnimation&(const Table& table)>;

struct MatchServices {
  MatchFlavor flavor;
  // Unset: InstantMatchAnimation (every show completes inside the call).
  MatchAnimationMaker makeMatchAnimation;
  IGameScreenView* gameScreenView = nullptr;
  // Unset: no popups; the hand-over to the end-game screen runs both its actions at once.
  IGameScreenEvents* gameScreenEvents = nullptr;
  IEndGameScreenEvents* endGameScreenEvents = nullptr;
  IGameRating* gameRating = nullptr;
  ICameraAnimation* cameraAnimation = nullptr;
  IGameScoreAnimation* gameScoreAnimation = nullptr;
  IEndGameAnimation* endGameAnimation = nullptr;
  IMatchSounds* sounds = nullptr;
  IMatchTriggers* triggers = nullptr;
  IInputSwitches* inputSwitches = nullptr;
  IConfigurationLoader* configurationLoader = nullptr;

  // This set with every unset service replaced by its default. The defaults
  // keep no state, so every table may share them.
  MatchServices WithDefaults() const;
};

}  // namespace klondike
