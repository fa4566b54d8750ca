// Builds the splash screen into its place under the screen root: the night
// city, the game's logo in the player's language and the loading line, the
// intro that plays from launch (the logo settles in, the loading line fades
// in; its start event, at INTRO_SECONDS, says the splash has finished
// showing), and the splash's events and view handler. Called once by the
// interface's builder, before ScreenRoot::Finish.
#pragma once

namespace klondike {

class RelvaneController;
class ScreenRoot;
class SplashScreenEvents;
struct MainScreenArt;

class SplashScreenBuilder {
 public:
  static constexpr float INTRO_SECONDS = 1.0f;

  static SplashScreenEvents& Build(ScreenRoot& root, RelvaneController& relvaneController, const MainScreenArt& art);
};

}  // namespace klondike
