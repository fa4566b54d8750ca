// The host controller, the plug-in initialiser and analytics triggers on the
// desktop host.
#include "host/RelvaneController.h"

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/EventDispatcher.h"
#include "host/PluginInitializer.h"
#include "host/RemoteAttributesKeys.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "host/desktop/EventDispatcherDesktop.h"

namespace {

using namespace host_test;
using klondike::AnalyticsTriggerHandler;
using klondike::PluginInitializer;
using klondike::RelvaneController;
using Pravik::Relvane::EventDispatcher;

class HostControllerTest : public DesktopHostTest {
 protected:
  void SetUp() override {
    DesktopHostTest::SetUp();
    auto& object = scene_.CreateObject("Relvane");
    controller_ = &object.AddComponent<RelvaneController>();
    initializedListener_ = controller_->OnRelvaneInitializationComplete.Add([this] { ++initializedCalls_; });
    initializer_ = &object.AddComponent<PluginInitializer>(controller_);
  }
  Pravik::Relvane::Desktop::EventDispatcherDesktop& Dispatcher() {
    return dynamic_cast<Pravik::Relvane::Desktop::EventDispatcherDesktop&>(EventDispatcher::Instance());
  }
  void HostSends(const std::string& type) {
    Dispatcher().Deliver(type);
    Tick();
  }
  RelvaneController* controller_ = nullptr;
  PluginInitializer* initializer_ = nullptr;
  engine::ScopedConnection initializedListener_;
  int initializedCalls_ = 0;
};

TEST_F(HostControllerTest, ObservesItsEightHostEvents) {
  for (const char* type : {"RelvaneEvent_InitializationComplete", "PrivacyEvent_PrivacyCenterAvailable",
                           "PrivacyEvent_PrivacyCenterUnavailable", "PrivacyEvent_PrivacyCenterDidAppear",
                           "PrivacyEvent_PrivacyCenterDidFailedToPresent", "PrivacyEvent_ConsentChanged",
                           "LumoraEvent_OnAdPresentation", "LumoraEvent_OnAdPresentationFinished"}) {
    EXPECT_EQ(Dispatcher().ObserverCount(type), 1u) << type;
  }
}

TEST_F(HostControllerTest, StartOpensTheTraceSetsUpPluginsAndInitialisesAdvertisingOnceReady) {
  // At creation: the start-up trace under the plug-in "relvane".
  auto trace = HostLinesWith("trigger", "perform_trace_start");
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["parameters"], R"([{ relvane : [{ "name":"app_init_time" }] } ])");
  Tick();
  EXPECT_EQ(scene_.GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(scene_.Tweens().TweenCapacity(), 500u);
  EXPECT_EQ(scene_.Tweens().SequenceCapacity(), 50u);
  EXPECT_FALSE(controller_->IsInitialized());

  Tick(32);  // the desktop host reports initialisation 0.5 s after setup
  EXPECT_TRUE(controller_->IsInitialized());
  EXPECT_EQ(initializedCalls_, 1);
  EXPECT_EQ(HostLinesWith("trigger", "APP_INIT").size(), 1u);
  EXPECT_EQ(HostLinesWith("trigger", "Lumora_Initialize").size(), 1u);
  EXPECT_FALSE(HostLinesWith("trigger", "APP_INIT")[0].contains("parameters"));
  EXPECT_EQ(controller_->OnRelvaneInitializationComplete.Count(), 1u);  // the initialiser left
}

TEST_F(HostControllerTest, ASecondInitialisationCompleteIsNotObservedAndChangesNothing) {
  HostSends("RelvaneEvent_InitializationComplete");
  EXPECT_EQ(Dispatcher().ObserverCount("RelvaneEvent_InitializationComplete"), 0u);
  HostSends("RelvaneEvent_InitializationComplete");
  EXPECT_EQ(initializedCalls_, 1);
  EXPECT_EQ(HostLinesWith("trigger", "APP_INIT").size(), 1u);
  EXPECT_EQ(HostLinesWith("trigger", "Lumora_Initialize").size(), 1u);
}

TEST_F(HostControllerTest, TwoInitialisationReportsInOneFrameAreHeardOnce) {
  Dispatcher().Deliver("RelvaneEvent_InitializationComplete");
  Dispatcher().Deliver("RelvaneEvent_InitializationComplete");
  Tick();
  EXPECT_EQ(initializedCalls_, 1);
  EXPECT_EQ(HostLinesWith("trigger", "APP_INIT").size(), 1u);
}

TEST_F(HostControllerTest, AdvertPresentationStopsGameTimeAndItsEndSetsItToOne) {
  scene_.GetTime().SetTimeScale(0.5f);
  HostSends("LumoraEvent_OnAdPresentation");
  EXPECT_FLOAT_EQ(scene_.GetTime().TimeScale(), 0.0f);
  HostSends("LumoraEvent_OnAdPresentationFinished");
  EXPECT_FLOAT_EQ(scene_.GetTime().TimeScale(), 1.0f);
}

// An advert and a banner screen may overlap in either order; game time runs
// again only when both are gone, and never stays frozen after that.
TEST_F(HostControllerTest, OverlappingAdvertAndBannerThawOnlyWhenBothAreGone) {
  struct Step {
    const char* event;
    float scaleAfter;
  };
  const std::vector<std::vector<Step>> cases = {
      {{"LumoraEvent_OnAdPresentation", 0}, {"BannerEvent_OnPresentScreen", 0},
       {"LumoraEvent_OnAdPresentationFinished", 0}, {"BannerEvent_OnDismissScreen", 1}},
      {{"BannerEvent_OnPresentScreen", 0}, {"LumoraEvent_OnAdPresentation", 0},
       {"BannerEvent_OnDismissScreen", 0}, {"LumoraEvent_OnAdPresentationFinished", 1}},
      {{"LumoraEvent_OnAdPresentation", 0}, {"BannerEvent_OnPresentScreen", 0},
       {"BannerEvent_OnDismissScreen", 0}, {"LumoraEvent_OnAdPresentationFinished", 1}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    scene_.GetTime().SetTimeScale(1.0f);
    for (const Step& step : cases[c]) {
      HostSends(step.event);
      EXPECT_FLOAT_EQ(scene_.GetTime().TimeScale(), step.scaleAfter) << "case " << c << " after " << step.event;
    }
  }
}

TEST_F(HostControllerTest, HandsPrivacyCentreAnswersToItsCallbacks) {
  std::vector<std::string> heard;
  controller_->OnCheckPrivacyCenterAvailabilityDone = [&](bool available) { heard.push_back(available ? "available" : "unavailable"); };
  controller_->OnPrivacyCenterShow = [&] { heard.push_back("shown"); };
  controller_->OnPrivacyCenterFailedToShow = [&] { heard.push_back("failed"); };
  controller_->CheckPrivacyCenterAvalability();
  Tick();
  controller_->ShowPrivacyCenter();
  Tick();
  HostSends("PrivacyEvent_PrivacyCenterUnavailable");
  HostSends("PrivacyEvent_PrivacyCenterDidFailedToPresent");
  HostSends("PrivacyEvent_ConsentChanged");
  EXPECT_EQ(heard, (std::vector<std::string>{"available", "shown", "unavailable", "failed"}));
  EXPECT_EQ(HostLinesWith("event", "PrivacyEvent_CheckPrivacyCenterAvailability").size(), 1u);
}

TEST_F(HostControllerTest, PrivacyAnswersWithoutCallbacksAreIgnored) {
  HostSends("PrivacyEvent_PrivacyCenterAvailable");
  HostSends("PrivacyEvent_PrivacyCenterDidAppear");
  EXPECT_TRUE(log_.Containing("", engine::LogLevel::Error).empty());
}

TEST_F(HostControllerTest, StopsObservingWhenDestroyed) {
  scene_.Destroy(controller_->Owner());
  Tick();
  EXPECT_EQ(Dispatcher().ObserverCount("LumoraEvent_OnAdPresentation"), 0u);
  HostSends("LumoraEvent_OnAdPresentation");
  EXPECT_FLOAT_EQ(scene_.GetTime().TimeScale(), 1.0f);
}

TEST_F(HostControllerTest, AnInitialiserDestroyedBeforeTheHostIsReadyLeavesTheControllersCallback) {
  scene_.Destroy(*initializer_);
  Tick();
  EXPECT_EQ(controller_->OnRelvaneInitializationComplete.Count(), 1u);  // only the test's listener
  HostSends("RelvaneEvent_InitializationComplete");
  EXPECT_EQ(initializedCalls_, 1);
  EXPECT_TRUE(HostLinesWith("trigger", "Lumora_Initialize").empty());
}

TEST_F(HostControllerTest, AControllerOutlivingTheBridgeEndsItsRegistrationsQuietly) {
  Pravik::Relvane::Relvane::Shutdown();
  scene_.Destroy(controller_->Owner());
  Tick();
  EXPECT_FALSE(EventDispatcher::Exists());  // not made again just to be left
}

class RemoteAttributeDefaultsTest : public DesktopHostTest {
 protected:
  RemoteAttributeDefaultsTest() {
    settings_.remoteAttributes = {{"OFF", "false"}, {"COUNT", " 7 "}, {"BROKEN", "x"}, {"NAME", "solitaire"}, {"RATIO", "0.25"}};
  }
};

TEST_F(RemoteAttributeDefaultsTest, FallsBackToTheDefaultForMissingOrUnreadableValues) {
  using klondike::RemoteAttributesKeys;
  EXPECT_TRUE(RelvaneController::GetRemoteAttributes<bool>(RemoteAttributesKeys::PRIVACY_POLICY_ENABLED, true));
  EXPECT_FALSE(RelvaneController::GetRemoteAttributes<bool>("OFF", true));
  EXPECT_TRUE(RelvaneController::GetRemoteAttributes<bool>("BROKEN", true));
  EXPECT_EQ(RelvaneController::GetRemoteAttributes<int>("COUNT", 3), 7);
  EXPECT_EQ(RelvaneController::GetRemoteAttributes<int>("BROKEN", 3), 3);
  EXPECT_EQ(RelvaneController::GetRemoteAttributes<std::string>("NAME", "ignored"), "solitaire");
  EXPECT_FLOAT_EQ(RelvaneController::GetRemoteAttributes<float>("RATIO", 9.0f), 0.25f);
}

struct AnalyticsCase {
  const char* name;
  std::optional<Pravik::Relvane::TriggerParameters> parameters;
  std::optional<std::string> expectedText;
};

class AnalyticsTriggerTest : public DesktopHostTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(AnalyticsTriggerTest, SendsTheParametersUnderTheAnalyticsPlugin) {
  AnalyticsTriggerHandler::ExecuteTrigger(klondike::TriggerName::home_screen_opened, GetParam().parameters);
  RelvaneController::ExecuteTrigger(klondike::TriggerName::home_screen_opened, GetParam().parameters);
  auto lines = HostLinesWith("trigger", "home_screen_opened");
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    if (GetParam().expectedText) {
      EXPECT_EQ(line["parameters"], *GetParam().expectedText);
    } else {
      EXPECT_FALSE(line.contains("parameters"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, AnalyticsTriggerTest,
    ::testing::Values(
        AnalyticsCase{"OneParameter", Pravik::Relvane::TriggerParameters{{klondike::TriggerParams::screen, "MAIN"}},
                      R"([{ analyticsbroker : [{ "screen":"MAIN" }] } ])"},
        AnalyticsCase{"EmptyMap", Pravik::Relvane::TriggerParameters{}, "[{ analyticsbroker : [] } ]"},
        AnalyticsCase{"NoMap", std::nullopt, std::nullopt},
        // The host's format has no escaping: characters that would break it never get there.
        AnalyticsCase{"QuotesAndBracesAreRemoved", Pravik::Relvane::TriggerParameters{{"sc\"reen", "MA\"IN }] } ,{ x : [{ \"y\":\"z"}},
                      R"([{ analyticsbroker : [{ "screen":"MAIN   , x :  y:z" }] } ])"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopHostTest, RemovingUnsafeCharactersIsReportedAsAnError) {
  AnalyticsTriggerHandler::ExecuteTrigger("match_end", Pravik::Relvane::TriggerParameters{{"name", "a\\b\n{c}"}, {"score", "12"}});
  EXPECT_EQ(log_.Containing("parameter name held characters", engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(HostLinesWith("trigger", "match_end")[0]["parameters"], R"([{ analyticsbroker : [{ "name":"abc" },{ "score":"12" }] } ])");
}

}  // namespace
