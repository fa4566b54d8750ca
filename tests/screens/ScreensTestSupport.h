// Shared by the interface tests: the whole interface built the way the game
// builds it, on the desktop host, in a private data folder with an in-memory
// preference store, texts that read as their own key names, a 1080 x 2220
// screen at 420 dpi, fixed 1/32 s frames and an interface gate on the
// frames' clock. Players' actions go in as pointer events on laid-out
// buttons and as the back key; the services the screens call are recorders.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/InAppBrowser.h"
#include "engine/platform/QuitService.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ShareSheet.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "host/PluginInitializer.h"
#include "host/Relvane.h"
#include "host/RelvaneController.h"
#include "host/desktop/DesktopHostSettings.h"
#include "host/desktop/RelvaneDesktopAPI.h"
#include "input/InputChecker.h"
#include "screens/IRatingPrompt.h"
#include "screens/IScreenSounds.h"
#include "screens/ISingleplayerStarter.h"
#include "screens/InterfaceBuilder.h"
#include "screens/ScreenEvents.h"
#include "screens/ScreenNavigator.h"
#include "screens/popups/PopupHandler.h"
#include "settings/GameStrings.h"
#include "settings/GameStringsLoader.h"

namespace screens_test {

// Sets up a complete interface inside a test, steps it by fixed frames and keeps what it asked of
// its services. SetUp redirects process-wide state such as preferences, data folder, input and
// clock, and TearDown undoes this after the scene is gone. In between, a test calls
// BuildInterface, usually ReachMainScreen, then acts through taps, the back key and RunFor.
// Results are read from the recorders, the scene's objects or the host's trigger file. The
// interface holds on to fixture members, so the scene has to be destroyed before them.
inline constexpr float kFrame = 1.0f / 32.0f;  // exact in binary, so timings are exact

// Counts the sounds and, when asked, plays them through the real ones too.
struct RecordingSounds final : klondike::IScreenSounds {
  int clicks = 0;
  int layered = 0;
  // Not owned. When null, sounds are only counted; when set, it has to stay alive for as long as
  // sounds can be played.
  klondike::IScreenSounds* forwardTo = nullptr;
  void PlayGenericButtonClick() override {
    ++clicks;
    if (forwardTo) forwardTo->PlayGenericButtonClick();
  }
  void PlayShowHideLayeredScreen() override {
    ++layered;
    if (forwardTo) forwardTo->PlayShowHideLayeredScreen();
  }
};

// Answers true to both calls, so the interface carries on as if the page had opened. One list
// keeps the order across both kinds, and the "file:" prefix tells local files from web addresses.
struct RecordingBrowser final : engine::InAppBrowser {
  std::vector<std::string> addresses;
  bool OpenAddress(const std::string& url, const engine::WebPageDisplay&) override {
    addresses.push_back(url);
    return true;
  }
  bool OpenLocalFile(const std::string& path, const engine::WebPageDisplay&) override {
    addresses.push_back("file:" + path);
    return true;
  }
};

struct RecordingShare final : engine::ShareSheet {
  std::vector<engine::ShareContent> shared;
  bool Share(const engine::ShareContent& content) override {
    shared.push_back(content);
    return true;
  }
};

// Copies both texts into strings, because the views passed in need not outlive the call.
struct RecordingReporter final : engine::CrashReporter {
  std::vector<std::pair<std::string, std::string>> reports;
  void ReportHandlerError(std::string_view handler, std::string_view error) override {
    reports.emplace_back(handler, error);
  }
};

// Notes which screen asked and shows nothing, so no rating popup gets in the way of a test's taps.
struct RecordingRating final : klondike::IRatingPrompt {
  std::vector<klondike::ScreenID> asked;
  void ShowRatingPopupIfNeeds(klondike::PopupHandler&, klondike::ScreenID screen) override { asked.push_back(screen); }
};

// savedGame is empty when the start came without one, which differs from a start with a default
// saved game.
struct StartCall {
  bool newGame;
  std::optional<klondike::SavedGame> savedGame;
};

// Stands for the game screen: records every start.
class RecordingGameScreen final : public klondike::ScreenEvents, public klondike::ISingleplayerStarter {
 public:
  using ScreenEvents::ScreenEvents;
  std::vector<StartCall> starts;
  void OnStartSingleplayer(bool newGame, std::optional<klondike::SavedGame> savedGame) override {
    starts.push_back({newGame, std::move(savedGame)});
  }
};

// The texts, each reading as its own field's name ("Yes" is "Yes",
// "QuitApplicationPopupTitle" is "QuitApplicationPopupTitle").
inline void WriteKeyNamedStrings(const std::filesystem::path& folder) {
  // Serialising a default GameStrings yields the key of each field, so a newly added text is
  // covered without a change here.
  nlohmann::json strings = nlohmann::json::parse(engine::ToJson(klondike::GameStrings{}));
  for (auto& [key, value] : strings.items()) value = key;
  // Has to follow the loop, which would overwrite it. The {0} placeholder is kept so that filling
  // it in can be seen in the shared text.
  strings["ShareMessage"] = "Play with me: {0}";
  std::filesystem::create_directories(folder / "Strings");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before a loader reads it.
  std::ofstream(folder / "Strings" / "English.json") << strings.dump();
}

class InterfaceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name contains a slash, as in "Name/OpenEndGame", which would make a
    // nested path; it becomes "Name_OpenEndGame". The process id in the folder name keeps test
    // processes running side by side apart.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ = std::filesystem::temp_directory_path() / ("klondike-screens-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteKeyNamedStrings(folder_ / "assets");
    // Copied before setenv below, which may invalidate the pointer getenv returned.
    if (const char* assets = std::getenv("KLONDIKE_ASSETS")) previousAssets_ = assets;
    setenv("KLONDIKE_ASSETS", (folder_ / "assets").c_str(), 1);
    engine::DataFolder::SetPath(folder_ / "data");
    store_ = engine::PreferenceStore::InMemory();
    engine::PlayerPrefs::Use(store_.get());
    engine::DeviceInfo::OverrideLanguage(language_);
    Pravik::Relvane::Desktop::RelvaneDesktopAPI::UseSettings(hostSettings_);
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 2220);
    engine::Screen::SetDpi(420.0f);
    klondike::InputChecker::Reset();
    // Reads scene_ at each call, so it follows whichever scene is current and needs one to exist.
    // At scene time 0.5 s it gives 100.5 s, and a frame is a whole 31250 microseconds, so the
    // conversion loses nothing.
    klondike::InputChecker::SetClock([this] {
      return std::chrono::steady_clock::time_point{} + std::chrono::seconds(100) +
             std::chrono::microseconds(static_cast<long long>(scene_->GetTime().UnscaledTime() * 1e6));
    });
    engine::CrashReporting::Use(&reporter_);
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    NewScene();
  }

  void TearDown() override {
    // Comes first so that objects being destroyed still find the preferences, data folder, input
    // and clock in place.
    EndScene();
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::CrashReporting::Use(nullptr);
    klondike::InputChecker::SetClock(nullptr);
    klondike::InputChecker::Reset();
    engine::Input::Reset();
    Pravik::Relvane::Desktop::RelvaneDesktopAPI::UseSettings(std::nullopt);
    engine::DeviceInfo::OverrideLanguage(std::nullopt);
    // Withdrawn before the store is destroyed, so the global pointer never dangles.
    engine::PlayerPrefs::Use(nullptr);
    store_.reset();
    engine::DataFolder::ResetPath();
    // A variable that was unset before the test is removed again, not left as an empty text.
    if (previousAssets_) {
      setenv("KLONDIKE_ASSETS", previousAssets_->c_str(), 1);
    } else {
      unsetenv("KLONDIKE_ASSETS");
    }
    std::filesystem::remove_all(folder_);
  }

  // Makes an empty scene on the same store, folder and recorders, so a test can end one scene and
  // begin another with its data kept. The event system belongs to one scene and is made anew,
  // while input_ is shared by them all.
  void NewScene() {
    scene_ = std::make_unique<engine::Scene>();
    events_ = std::make_unique<engine::EventSystem>(*scene_);
    scene_->AddSystem(engine::FrameStage::BeforeUpdate, input_);
    scene_->AddSystem(engine::FrameStage::BeforeUpdate, *events_);
    Pravik::Relvane::Relvane::UseScene(*scene_);
    // A new scene's clock starts at 0 again.
    klondike::InputChecker::Reset();
  }

  // ui_ refers to objects in the scene and is cleared before it. The scene was given the event
  // system by reference, so the event system goes last.
  void EndScene() {
    Pravik::Relvane::Relvane::Shutdown();
    ui_ = {};
    scene_.reset();
    events_.reset();
  }

  // The host controller and the texts, as the game makes them.
  void BuildHost() {
    engine::GameObject& host = scene_->CreateObject("RelvaneController");
    relvane_ = &host.AddComponent<klondike::RelvaneController>();
    host.AddComponent<klondike::PluginInitializer>(relvane_);
    scene_->CreateObject("GameStrings").AddComponent<klondike::GameStringsLoader>();
  }

  // The whole interface; the game screen records its starts.
  void BuildInterface(bool withHost = true) {
    scene_->BeginLoading();
    // Passing false is for a caller that has already run BuildHost on this scene, since the build
    // below dereferences relvane_.
    if (withHost) BuildHost();
    klondike::ScreenBuilders builders;
    // Puts the recorder on the GAME screen's object in place of the real game screen, so starts
    // requested elsewhere in the interface end up in its list.
    builders.game = [this](klondike::ScreenRoot& root) -> klondike::ISingleplayerStarter& {
      game_ = &root.Screen(klondike::ScreenID::GAME).AddComponent<RecordingGameScreen>(root.Navigator(), root.Popups());
      return *game_;
    };
    // The services are passed as the fixture's own recorders. localHour reads hour_ when it is
    // called, so a test can change the hour after the build.
    ui_ = klondike::InterfaceBuilder::Build(*scene_,
                                            {.language = language_,
                                             .browser = browser_,
                                             .share = share_,
                                             .quit = quit_,
                                             .sounds = sounds_,
                                             .ratingPrompt = rating_,
                                             .relvaneController = *relvane_,
                                             .localHour = [this] { return hour_; }},
                                            builders);
    scene_->FinishLoading();
  }

  // Runs frames until the main screen has settled after the splash.
  void ReachMainScreen() {
    // 64 frames, which covers the host's default initialisation delay of 0.5 s as well as the
    // splash.
    RunFor(2.0f);
    ASSERT_EQ(Navigator().CurrentScreen(), klondike::ScreenID::MAIN);
    ASSERT_TRUE(Screen(klondike::ScreenID::MAIN).ActiveInHierarchy());
  }

  void Frame() { scene_->Tick(kFrame); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Rounds to the nearest whole frame: 0.5 s gives 16, and 0.1 s, which is 3.2 frames, gives 3.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Valid only after BuildInterface has filled ui_; the helpers below that go through it share
  // this condition.
  klondike::ScreenRoot& Root() { return *ui_.root; }
  klondike::ScreenNavigator& Navigator() { return Root().Navigator(); }
  klondike::PopupHandler& Popups() { return Root().Popups(); }
  engine::GameObject& Screen(klondike::ScreenID id) { return Root().Screen(id); }

  // The first object of that name under `under` (the whole interface by default).
  engine::GameObject* Find(const std::string& name, engine::GameObject* under = nullptr) {
    // Searches depth first, beginning with the starting object itself, and also finds inactive
    // objects. With duplicate names the first in that order wins, so pass `under` to choose
    // between them.
    engine::GameObject* root = under ? under : &Root().Canvas().Owner();
    if (root->Name() == name) return root;
    for (engine::Transform* child : root->GetTransform().Children()) {
      if (engine::GameObject* found = Find(name, &child->Owner())) return found;
    }
    return nullptr;
  }
  engine::GameObject& Get(const std::string& name, engine::GameObject* under = nullptr) {
    engine::GameObject* found = Find(name, under);
    if (!found) {
      // A non-fatal failure: the canvas object is returned so that the caller has a valid
      // reference and the test can run on to its end.
      ADD_FAILURE() << "no object " << name;
      return Root().Canvas().Owner();
    }
    return *found;
  }
  // Searching only below "Popups" avoids an object of the same name elsewhere in the interface.
  engine::GameObject& Layout(const char* name) { return Get(name, &Get("Popups")); }

  // The middle of the object's rectangle on the screen as laid out now.
  glm::vec2 CentreOf(engine::GameObject& object) {
    // Brings the rectangles up to date first, as changes since the last frame could otherwise send
    // the tap to an old position.
    Root().Canvas().UpdateLayout();
    glm::vec3 corners[4];
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  }
  // Press and release fall in separate frames, so the interface sees the button held before it is
  // let go. A tap therefore moves the clock on by 1/16 s.
  void TapAt(glm::vec2 point) {
    engine::Input::QueuePointer(engine::PointerAction::Down, 0, point);
    Frame();
    engine::Input::QueuePointer(engine::PointerAction::Up, 0, point);
    Frame();
  }
  void Tap(engine::GameObject& object) { TapAt(CentreOf(object)); }
  void Tap(const std::string& name, engine::GameObject* under = nullptr) { Tap(Get(name, under)); }
  // Tapping again within the interface gate's half second would be refused.
  void WaitOutTheGate() { RunFor(0.5f); }

  // Sends the back key as Escape, pressed in one frame and released in the next.
  void Back() {
    engine::Input::QueueKey(engine::Key::Escape, true);
    Frame();
    engine::Input::QueueKey(engine::Key::Escape, false);
    Frame();
  }

  // Every line the desktop host wrote: trigger names, and "event NAME" for
  // events the game posted (the bridge's own internal events left out).
  std::vector<std::string> HostLines() const {
    // Reads the whole file again on each call, so lines written since the last call are included.
    // A file that does not exist gives an empty list, and a line that is not valid JSON throws.
    std::vector<std::string> lines;
    std::ifstream in(Pravik::Relvane::Desktop::DesktopHostSettings::TriggerFile());
    for (std::string line; std::getline(in, line);) {
      auto json = nlohmann::json::parse(line);
      if (json.contains("trigger")) lines.push_back(json["trigger"].get<std::string>());
      if (json.contains("event")) {
        const std::string event = json["event"].get<std::string>();
        // rfind with position 0 matches only at the start of the text, so this is a prefix test.
        if (event.rfind("RelvaneInternalEvent_", 0) != 0) lines.push_back("event " + event);
      }
    }
    return lines;
  }
  // The parameters text of the last firing of a trigger ("" when it had none).
  std::string ParametersOf(const std::string& trigger) const {
    std::string found;
    std::ifstream in(Pravik::Relvane::Desktop::DesktopHostSettings::TriggerFile());
    for (std::string line; std::getline(in, line);) {
      auto json = nlohmann::json::parse(line);
      // Each match overwrites the one before, which leaves the last firing's text. A trigger that
      // never fired also gives "", so check HostLines to tell the two apart.
      if (json.value("trigger", "") == trigger) found = json.value("parameters", "");
    }
    return found;
  }
  void MarkHostLines() { mark_ = HostLines().size(); }
  std::vector<std::string> HostLinesSinceMark() const {
    std::vector<std::string> lines = HostLines();
    // With a mark of 5 and 8 lines this returns the last 3. The min keeps the range valid, and the
    // result empty, if the file has become shorter than the mark.
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, lines.size())), lines.end()};
  }

  // Applied in SetUp, so a different language has to be chosen before the base SetUp runs; the
  // same goes for hostSettings_.
  engine::SystemLanguage language_ = engine::SystemLanguage::English;
  Pravik::Relvane::Desktop::DesktopHostSettings hostSettings_{.initializationDelay = 0.5f};
  int hour_ = 12;
  std::filesystem::path folder_;
  std::optional<std::string> previousAssets_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::unique_ptr<engine::Scene> scene_;
  engine::InputSystem input_;
  std::unique_ptr<engine::EventSystem> events_;
  RecordingSounds sounds_;
  RecordingBrowser browser_;
  RecordingShare share_;
  RecordingReporter reporter_;
  RecordingRating rating_;
  struct CountingQuit final : engine::QuitService {
    // Optional; runs after the count has gone up, so it already sees the new value of quits.
    std::function<void()> onQuit;
    int quits = 0;
    void Quit() override {
      ++quits;
      if (onQuit) onQuit();
    }
  } quit_;
  // relvane_ and game_ point to components owned by the scene. EndScene does not reset them, so
  // use them only while the scene they were built in is alive.
  klondike::RelvaneController* relvane_ = nullptr;
  RecordingGameScreen* game_ = nullptr;
  klondike::Interface ui_;
  std::size_t mark_ = 0;
};

}  // namespace screens_test
