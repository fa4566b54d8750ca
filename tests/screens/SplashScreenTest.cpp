// The splash from launch: it waits for the host and for its own intro, in
// either order, moves to the main screen exactly once with the start-up trace
// closed, destroys itself, and ignores the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensTestSupport.h"
#include "screens/splash/SplashScreenBuilder.h"

namespace screens_test {
namespace {

using klondike::ScreenID;

class SplashScreenTest : public InterfaceFixture {
 protected:
  int Count(const std::string& line) {
    const auto lines = HostLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // Seconds from now until the trace is closed (the transition starts), or -1.
  float SecondsUntilTheTraceStops(float limit) {
    for (float t = 0.0f; t <= limit; t += kFrame) {
      if (Count("perform_trace_stop") > 0) return t;
      Frame();
    }
    return -1.0f;
  }
};

TEST_F(SplashScreenTest, FromLaunchTheMainScreenFollowsTheSplashWithTheTriggersInOrder) {
  BuildInterface();
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::SPLASH);
  EXPECT_TRUE(Screen(ScreenID::SPLASH).ActiveSelf());
  EXPECT_FALSE(Screen(ScreenID::MAIN).ActiveSelf());
  RunFor(2.0f);
  EXPECT_EQ(HostLines(), (std::vector<std::string>{"perform_trace_start", "APP_INIT", "Lumora_Initialize",
                                                   "perform_trace_stop", "Lumora_Initialize", "home_screen_opened"}));
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_TRUE(Screen(ScreenID::MAIN).ActiveSelf());
  EXPECT_EQ(Find(klondike::ScreenRoot::ObjectName(ScreenID::SPLASH)), nullptr)
      << "the splash destroys itself at the end of its transition";
}

struct HostTiming {
  const char* name;
  float initializationDelay;  // seconds after start-up
  bool initialisedBeforeTheSplash;
  float expectedStart;  // seconds after the splash is made
};

void PrintTo(const HostTiming& c, std::ostream* out) { *out << c.name; }

class SplashTiming : public SplashScreenTest, public ::testing::WithParamInterface<HostTiming> {};

TEST_P(SplashTiming, MovesOnOnceBothTheHostAndTheIntroAreDone) {
  const HostTiming& c = GetParam();
  hostSettings_.initializationDelay = c.initializationDelay;
  Pravik::Relvane::Desktop::RelvaneDesktopAPI::UseSettings(hostSettings_);
  if (c.initialisedBeforeTheSplash) {
    BuildHost();
    RunFor(c.initializationDelay + 0.25f);
    ASSERT_TRUE(relvane_->IsInitialized());
    BuildInterface(false);
  } else {
    BuildInterface();
  }
  EXPECT_NEAR(SecondsUntilTheTraceStops(4.0f), c.expectedStart, 2.5f * kFrame);
  RunFor(2.0f);
  EXPECT_EQ(Count("perform_trace_stop"), 1);
  EXPECT_EQ(Count("home_screen_opened"), 1) << "the main screen came once";
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
}

INSTANTIATE_TEST_SUITE_P(
    Host, SplashTiming,
    ::testing::Values(HostTiming{"ReadyBeforeTheIntroEnds", 0.25f, false, klondike::SplashScreenBuilder::INTRO_SECONDS},
                      HostTiming{"ReadyAfterTheIntro", 1.75f, false, 1.75f},
                      HostTiming{"AlreadyReadyWhenTheSplashIsMade", 0.25f, true,
                                 klondike::SplashScreenBuilder::INTRO_SECONDS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashScreenTest, TheBackKeyOnTheSplashDoesNothing) {
  BuildInterface();
  RunFor(0.25f);
  Back();
  RunFor(0.25f);
  Back();
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::SPLASH);
  EXPECT_EQ(Count("quit_application_screen_opened"), 0);
  RunFor(2.0f);
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN) << "and the splash goes on as usual";
}

}  // namespace
}  // namespace screens_test
