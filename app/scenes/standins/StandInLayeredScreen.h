// Until the statistics and configuration screens are built: a panel with the
// screen's title and a close button, closed by the button or the back key
// with the screen's closing analytics; over a match the configuration panel
// also offers to leave it. Temporary wiring of the --screens scene.
#pragma once

#include "screens/ScreenEvents.h"
#include "game/ScreenID.h"

namespace klondike {
class ScreenRoot;
}

namespace app {

class StandInGameScreen;

class StandInLayeredScreen : public klondike::ScreenEvents {
 public:
  StandInLayeredScreen(klondike::ScreenNavigator& navigator, klondike::PopupHandler& popups, klondike::ScreenID screen)
      : ScreenEvents(navigator, popups), screen_(screen) {}

  static void Build(klondike::ScreenRoot& root, klondike::ScreenID screen, StandInGameScreen& game);

  void OnCloseButtonClick();
  void OnInputBack() override;

 protected:
  void OnEnable() override;

 private:
  klondike::ScreenID screen_;
  engine::GameObject* gameScreen_ = nullptr;
  engine::GameObject* exitButton_ = nullptr;
};

}  // namespace app
