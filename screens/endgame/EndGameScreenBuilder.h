// Builds the end-game screen into its place under the screen root:
//
//   a shade over the finished table, taking every touch
//   the panel:  the "you win" ribbon on its header
//               the results: movements, time and score, the best game's
//                 beside this game's (this game's column lit)
//               the new-record mark (hidden until a record is made)
//               the time bonus under its own ribbon
//               new game; restart and exit side by side
//
// The panel is centred and fits from 3:4 tablets to 9:21 phones; nothing in
// it depends on the handedness. The screen's match (the game screen's
// actions, the match handler, the card input) is given to the returned
// events with SetMatchLinks once the table exists. Called once by the
// composition root among the interface's builders, before ScreenRoot::Finish.
#pragma once

#include "screens/endgame/EndGameScreenEvents.h"

namespace klondike {

class ScreenRoot;

class EndGameScreenBuilder {
 public:
  static constexpr const char* EXIT_BUTTON = "ExitButton";
  static constexpr const char* RESTART_BUTTON = "RestartButton";
  static constexpr const char* NEW_GAME_BUTTON = "NewGameButton";
  static constexpr const char* NEW_RECORD_MARK = "NewRecordMark";

  static EndGameScreenEvents& Build(ScreenRoot& root);
};

}  // namespace klondike
