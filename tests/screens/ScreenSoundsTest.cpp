// The interface's sounds through the game's sound effects: a popup button's
// click and a layered screen's opening play their effects.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "audio/SFXRepository.h"
#include "screens/SFXScreenSounds.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

// The copies of an effect's template that are out of its pool, playing.
int Playing(engine::Scene& scene, const std::string& effect) {
  int playing = 0;
  if (engine::GameObject* holder = scene.Find(effect + "'s")) {
    for (engine::Transform* child : holder->GetTransform().Children()) playing += child->Owner().ActiveSelf() ? 1 : 0;
  }
  return playing;
}

class ScreenSoundsTest : public InterfaceFixture {};

TEST_F(ScreenSoundsTest, PopupClicksAndLayeredScreensPlayTheGamesEffects) {
  klondike::SFXScreenSounds effects;
  scene_->CreateObject("SFXRepository").AddComponent<klondike::SFXRepository>();
  klondike::SFXRepository::EnableAudio(true);
  sounds_.forwardTo = &effects;
  BuildInterface();
  ReachMainScreen();
  EXPECT_EQ(Playing(*scene_, "GenericButtonClick"), 0);
  Popups().ShowQuitApplicationPopup();
  RunFor(0.5f);
  Tap(klondike::PopupLayoutBuilder::NEGATIVE_BUTTON, &Layout(klondike::PopupLayoutBuilder::YES_NO_LAYOUT));
  EXPECT_EQ(Playing(*scene_, "GenericButtonClick"), 1);
  EXPECT_EQ(Playing(*scene_, "ShowHideLayeredScreen"), 0);
  Tap("StatsButton");
  EXPECT_EQ(Playing(*scene_, "ShowHideLayeredScreen"), 1);
}

}  // namespace
}  // namespace screens_test
