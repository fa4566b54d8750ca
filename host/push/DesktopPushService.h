// The push service on a computer: nothing is registered anywhere; the state,
// the permission and the user's opening of a notification are set by hand
// (tests, or a developer trying the flows), and observers hear of them at once.
#pragma once

#include <vector>

#include "host/push/PushService.h"

namespace klondike {

class DesktopPushService final : public PushService {
 public:
  void AddSubscriptionObserver(SubscriptionObserver observer) override { observers.push_back(std::move(observer)); }
  void SetNotificationOpenedHandler(OpenedHandler handler) override { openedHandler = std::move(handler); }
  void Initialize(const std::string& id) override { applicationId = id; }
  void SetLogLevel(PushLogLevel level) override { logLevel = level; }
  PushPermission NotificationPermission() const override { return permission; }
  std::optional<PushSubscriptionState> CurrentSubscription() const override { return subscription; }

  // Host side.
  void SetPermission(PushPermission value) { permission = value; }
  void ChangeSubscription(std::optional<PushSubscriptionState> state) {
    auto previous = subscription;
    subscription = std::move(state);
    for (auto& observer : std::vector<SubscriptionObserver>(observers)) observer(subscription, previous);
  }
  void OpenNotification(const PushOpenedResult& result = {}) {
    if (openedHandler) openedHandler(result);
  }

  const std::string& InitializedWith() const { return applicationId; }
  PushLogLevel LogLevel() const { return logLevel; }
  std::size_t ObserverCount() const { return observers.size(); }

 private:
  std::vector<SubscriptionObserver> observers;
  OpenedHandler openedHandler;
  std::string applicationId;
  PushLogLevel logLevel = PushLogLevel::Warn;
  PushPermission permission = PushPermission::NotDetermined;
  std::optional<PushSubscriptionState> subscription;
};

}  // namespace klondike
