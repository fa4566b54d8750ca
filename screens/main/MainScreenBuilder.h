// Builds the main screen into its place under the screen root:
//
//   the city (tinted for day or night, lit windows at night), cropped to fill
//   the game's logo at the top                       (three taps: host debugger)
//   a card with the draw one / draw three choice and the Vegas switch
//   the play button, the more-games button (editions with a store page)
//   settings, statistics and share round buttons
//   the maker's logo at the bottom                   (ten taps: a test error)
//
// The top and bottom parts hold to the screen's edges and the middle part is
// centred between them, so the screen fits from 3:4 tablets to 9:21 phones.
// Called once by the interface's builder, before ScreenRoot::Finish.
#pragma once

#include "screens/main/MainScreenEvents.h"

namespace klondike {

class ScreenRoot;
struct MainScreenArt;

class MainScreenBuilder {
 public:
  static MainScreenEvents& Build(ScreenRoot& root, ISingleplayerStarter& gameScreenEvents,
                                 MainScreenServices services, const MainScreenArt& art);
};

}  // namespace klondike
