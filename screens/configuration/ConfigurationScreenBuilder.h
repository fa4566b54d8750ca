// Builds the configuration screen into its place under the screen root:
//
//   a shade over the screen beneath, and a panel with the title and a close button
//   a scrolling list of sections:
//     settings   five switches, the game-seed row, the theme choice (tabs,
//                live preview, the options of the chosen tab)
//     review     I like it, send comments
//     help       rules, privacy policy, privacy centre
//     info       restore purchases (hidden)
//     version
//   the match actions' bar at the panel's bottom (leave, restart, new game)
//
// The panel holds to the screen's edges and the list scrolls, so the screen
// fits from 3:4 tablets to 9:21 phones; every control is at least the kit's
// touch size. Called once by the interface's builder, before ScreenRoot::Finish.
#pragma once

#include "screens/configuration/ConfigurationScreenEvents.h"

namespace klondike {

class IMatchActions;
class ScreenRoot;

struct ConfigurationScreenSettings {
  ConfigurationScreenServices services;
  // What the bar of match actions asks of the game screen.
  IMatchActions& matchActions;
  // Development builds show the game's seed over a match.
  bool developmentBuild = false;
};

class ConfigurationScreenBuilder {
 public:
  static ConfigurationScreenEvents& Build(ScreenRoot& root, const ConfigurationScreenSettings& settings);
};

}  // namespace klondike
