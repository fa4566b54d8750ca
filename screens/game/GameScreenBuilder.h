// Builds the game screen into its place under the screen root:
//
//   the top bar        movements (count, label) | time | score (label, glow)
//   the bottom panel   menu | tip | magic wand (remaining uses) | undo, or in
//                      place of the three tools the auto-complete button;
//                      hidden below the screen until a match is ready
//   the banner strip   under the panel while the edition shows adverts
//   the balloons       the score balloons fly over everything else
//
// Nothing but the buttons and the panel takes a touch, so the table behind
// the screen gets every other one. The bars hold to the screen's top and
// bottom edges, which keeps them clear of the table from 3:4 to 9:21. Called
// once by the interface's builder (as the game screen's builder), before
// ScreenRoot::Finish; the composition root then hands the parts to the match
// and links the match back (GameScreenEvents::SetMatch).
#pragma once

#include "screens/game/GameScreenEvents.h"

namespace klondike {

class GameScoreAnimation;
class GameScreenViewHandler;
class ScreenRoot;

struct GameScreenSettings {
  EndGameHandOver endGameHandOver = EndGameHandOver::BackHomeAfterAMoment;
};

// What the match calls on the built screen; every pointer is set.
struct GameScreen {
  GameScreenEvents* events = nullptr;
  GameScreenViewHandler* view = nullptr;
  GameScoreAnimation* scoreAnimation = nullptr;
};

class GameScreenBuilder {
 public:
  static GameScreen Build(ScreenRoot& root, const GameScreenSettings& settings);
};

}  // namespace klondike
