// Pause and resume reach every active listener of the scene once per change, and
// a pause cancels the touches in progress so that nothing stays held.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class PauseRecorder : public Component, public ApplicationListener {
 public:
  std::vector<bool> pauses;
  std::vector<bool> focuses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationFocus(bool focused) override { focuses.push_back(focused); }
};

TEST(InputApplicationPauseTest, ListenersHearPauseAndResumeAndTouchesAreCancelled) {
  Input::Reset();
  Scene scene;
  GameObject& handler = scene.CreateObject("Card input");
  auto& active = handler.AddComponent<PauseRecorder>();
  GameObject& hidden = scene.CreateObject("Hidden screen");
  auto& inactive = hidden.AddComponent<PauseRecorder>();
  hidden.SetActive(false);

  Input::QueuePointer(PointerAction::Down, 0, {10, 10});
  Input::BeginFrame();
  Application::NotifyPause(scene, true);
  Application::NotifyPause(scene, true);  // the same state again is not news
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Application::NotifyFocus(scene, false);
  Application::NotifyPause(scene, false);
  EXPECT_EQ(active.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(active.focuses, std::vector<bool>{false});
  EXPECT_TRUE(inactive.pauses.empty()) << "switched-off objects do not hear it";
  EXPECT_FALSE(Application::IsPaused());
  Input::Reset();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A paused app may be killed without warning: the pause itself commits what
// the game wrote, and so does quitting.
TEST(InputApplicationPauseTest, PauseAndQuitCommitUnflushedPreferences) {
  testing::TempFolder folder;
  const auto file = folder / "preferences.db";
  PreferenceStore store(file);
  PlayerPrefs::Use(&store);
  Scene scene;

  PlayerPrefs::SetString("SAVED_GAME", "{\"Score\":15}");
  ASSERT_TRUE(store.HasUnflushedWrites());
  Application::NotifyPause(scene, true);
  EXPECT_FALSE(store.HasUnflushedWrites());
  EXPECT_EQ(PreferenceStore(file).GetString("SAVED_GAME"), "{\"Score\":15}");
  Application::NotifyPause(scene, false);

  PlayerPrefs::SetInt("DRAW_MODE", 3);
  Application::NotifyQuit(scene);
  EXPECT_EQ(PreferenceStore(file).GetInt("DRAW_MODE"), 3);
  PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace engine
