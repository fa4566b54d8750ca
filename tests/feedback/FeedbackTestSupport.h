// Shared by the rating and feedback tests: the whole interface as the game
// builds it (ScreensTestSupport.h) with the rating prompt's and the feedback
// form's layouts, an HTTP client stepped by the scene like the game loop's,
// the form posting to an address the test picks, and fixed device facts.
// Frames wait a little real time while a request is out, so the servers of
// the test can answer.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/http/HttpClient.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "feedback/FeedbackPopupsBuilder.h"
#include "feedback/GameRating.h"
#include "screens/ScreensTestSupport.h"
#include "screens/popups/PopupLayoutBuilder.h"
#include "settings/ProjectConfiguration.h"

namespace feedback_test {

using klondike::FeedbackPopupsBuilder;
using klondike::GameRating;
using klondike::PopupLayoutBuilder;
using klondike::ScreenID;

inline engine::DeviceFacts TestDevice() {
  return {.language = engine::SystemLanguage::English,
          .appVersion = "2.7.1",
          .deviceModel = "Pixel 7 (test)",
          .operatingSystem = "Android OS 14 / API-34"};
}

class FeedbackFixture : public screens_test::InterfaceFixture {
 protected:
  void SetUp() override {
    InterfaceFixture::SetUp();
    engine::DeviceInfo::UseSource(TestDevice);
    klondike::ProjectConfiguration::ForgetCachedFlavor();
  }
  void TearDown() override {
    EndScene();
    http_.reset();
    engine::DeviceInfo::UseSource(nullptr);
    InterfaceFixture::TearDown();
    klondike::ProjectConfiguration::ForgetCachedFlavor();
  }

  // The interface on a fresh scene (the one of SetUp the first time), its
  // feedback form posting to `url`, up to the main screen.
  void BuildGame(const std::string& url = "http://127.0.0.1:9/unused", float totalTimeoutSeconds = 10.0f,
                 const std::string& caFile = "") {
    if (built_) {
      EndScene();
      NewScene();
    }
    built_ = true;
    http_ = engine::HttpClient::Create({.caFile = caFile});
    scene_->AddSystem(engine::FrameStage::BeforeUpdate, *http_);
    BuildInterface();
    FeedbackPopupsBuilder::Build(
        Root(), {.http = *http_,
                 .browser = browser_,
                 .endpoint = {.url = url, .connectTimeoutSeconds = 5.0f, .totalTimeoutSeconds = totalTimeoutSeconds}});
    ReachMainScreen();
    MarkHostLines();
  }

  // Makes the current flavor one with or without a store to rate in.
  void UseFlavorWithStoreReference(bool hasStoreReference) {
    std::filesystem::create_directories(folder_ / "assets" / "Databases");
    std::ofstream(folder_ / "assets" / "Databases" / "GameFlavor.json")
        << R"({"CurrentGameFlavor": 1, "GameFlavors": [{"Flavor": 1, "HasStoreReference": )"
        << (hasStoreReference ? "true" : "false") << "}]}";
    klondike::ProjectConfiguration::ForgetCachedFlavor();
  }

  // Frames (with a little real time each) until the condition holds or 10 s pass.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void RunRealTime(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  engine::GameObject& Rating() { return Layout(FeedbackPopupsBuilder::RATING_LAYOUT); }
  engine::GameObject& Form() { return Layout(FeedbackPopupsBuilder::FEEDBACK_LAYOUT); }
  std::string TextOf(const std::string& part, engine::GameObject& layout) {
    return Get(part, &layout).GetComponent<engine::Text>()->GetText();
  }
  std::string SendLabel() { return TextOf("Label", Get(PopupLayoutBuilder::POSITIVE_BUTTON, &Form())); }
  bool SendReacts() {
    return Get(PopupLayoutBuilder::POSITIVE_BUTTON, &Form()).GetComponent<engine::Button>()->Interactable();
  }
  engine::InputField& InputNamed(const char* name) { return *Get(name, &Form()).GetComponent<engine::InputField>(); }

  // Taps the input and types into it as the keyboard would.
  void TypeInto(const char* input, const std::string& text) {
    Tap(Get(input, &Form()));
    engine::Input::QueueText(text);
    Frame();
  }
  void TapSend() {
    WaitOutTheGate();
    Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &Form());
  }

  static int Stored(const char* key) { return engine::PlayerPrefs::GetInt(key); }
  static void Store(const char* key, int value) { engine::PlayerPrefs::SetInt(key, value); }

  std::unique_ptr<engine::HttpClient> http_;
  bool built_ = false;
};

}  // namespace feedback_test
