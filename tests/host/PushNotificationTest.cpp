#include "host/push/OneSignalPushNotificationHandler.h"

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "engine/core/GameObject.h"
#include "host/push/DesktopPushService.h"
#include "host/push/PushNotificationBridgeiOSNative.h"
#include "log/FormattedLog.h"

namespace {

using namespace host_test;
using klondike::DesktopPushService;
using klondike::OneSignalPushNotificationHandler;
using klondike::PushPermission;
using klondike::PushSubscriptionState;

constexpr const char* kTokenLine =
    "[PUSH_NOTIFICATION] [PUSH_NOTIFICATION] OneSignalPushNotificationHandler.LogPushTokenInformation: "
    "USER_ID: user-1 - PUSH_TOKEN: token-1 - SUBSCRIBED: True";

class PushNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    klondike::PushService::Use(&push);
    OneSignalPushNotificationHandler::ResetForTests();
    LoggerPlugin::FormattedLog::Instance().ColorSupport().SetColorEnabled(false);
    handler = &scene.CreateObject("Push").AddComponent<OneSignalPushNotificationHandler>();
    scene.Tick(kFrame);  // Start
  }
  void TearDown() override { klondike::PushService::Use(nullptr); }

  std::vector<std::string> TokenLines() { return log.Containing("USER_ID:"); }

  LogCapture log;
  DesktopPushService push;
  engine::Scene scene;
  OneSignalPushNotificationHandler* handler = nullptr;
};

TEST_F(PushNotificationTest, StartRegistersWithTheBuildsApplicationIdAtDebugLevel) {
  EXPECT_EQ(push.InitializedWith(), klondike::PushService::ApplicationId());
  EXPECT_EQ(push.InitializedWith().size(), 36u);
  EXPECT_EQ(push.LogLevel(), klondike::PushLogLevel::Debug);
  EXPECT_EQ(push.ObserverCount(), 1u);
}

TEST_F(PushNotificationTest, OpeningANotificationBeforeEverLosingFocusMeansTheAppWasStartedByIt) {
  push.OpenNotification();
  EXPECT_TRUE(OneSignalPushNotificationHandler::HasAppInitializedByPush());
}

TEST_F(PushNotificationTest, OpeningANotificationAfterTheAppWasInTheBackgroundChangesNothing) {
  handler->OnApplicationFocus(false);
  handler->OnApplicationFocus(true);
  push.OpenNotification();
  EXPECT_FALSE(OneSignalPushNotificationHandler::HasAppInitializedByPush());
}

TEST_F(PushNotificationTest, FiveSecondsAfterStartASubscribedDeviceWritesExactlyOneTokenLine) {
  push.SetPermission(PushPermission::Authorized);
  push.ChangeSubscription(PushSubscriptionState{"user-1", "token-1", true});
  EXPECT_TRUE(TokenLines().empty());  // authorized: a change alone writes nothing
  // Start ran in the first frame (game time 1/32 s); the line is due 5 s later.
  for (int i = 0; i < 159; ++i) scene.Tick(kFrame);
  EXPECT_TRUE(TokenLines().empty());
  scene.Tick(kFrame);
  EXPECT_EQ(TokenLines(), (std::vector<std::string>{kTokenLine}));
  for (int i = 0; i < 64; ++i) scene.Tick(kFrame);
  EXPECT_EQ(TokenLines().size(), 1u);
}

TEST_F(PushNotificationTest, SubscriptionChangesAreLoggedOnlyWhileNotAuthorizedAndOnlyWhenSubscribed) {
  push.SetPermission(PushPermission::Denied);
  push.ChangeSubscription(PushSubscriptionState{"user-1", "token-1", false});
  EXPECT_TRUE(TokenLines().empty());
  push.ChangeSubscription(std::nullopt);
  EXPECT_TRUE(TokenLines().empty());
  push.ChangeSubscription(PushSubscriptionState{"user-1", "token-1", true});
  EXPECT_EQ(TokenLines(), (std::vector<std::string>{kTokenLine}));
  push.SetPermission(PushPermission::Authorized);
  push.ChangeSubscription(PushSubscriptionState{"user-2", "token-2", true});
  EXPECT_EQ(TokenLines().size(), 1u);
}

TEST_F(PushNotificationTest, AnUnsubscribedDeviceWritesNoTokenLineAfterFiveSeconds) {
  push.SetPermission(PushPermission::Authorized);
  push.ChangeSubscription(PushSubscriptionState{"user-1", "token-1", false});
  for (int i = 0; i < 6 * 32; ++i) scene.Tick(kFrame);
  EXPECT_TRUE(TokenLines().empty());
}

TEST(PushNotificationBridgeiOSNativeTest, HasNoPayloadOutsideIos) {
  EXPECT_EQ(klondike::PushNotificationBridgeiOSNative::BindGetPushNotificationData(), std::nullopt);
}

}  // namespace
