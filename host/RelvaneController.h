// The game's single observer of host events and its entry point for host
// requests: it starts the host's plug-ins, learns when the host has finished
// initialising, hands the privacy-centre answers to the settings screen and
// stops game time during full-screen adverts. One per scene, next to the
// plug-in initialiser; the splash and settings screens read it.
#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "host/IEventObserver.h"
#include "host/MulticastAction.h"
#include "host/Relvane.h"

namespace klondike {

class RelvaneController : public engine::Component, public Pravik::Relvane::IEventObserver {
 public:
  static constexpr const char* RELVANE_INITIALIZATION_COMPLETE = "RelvaneEvent_InitializationComplete";
  static constexpr const char* APP_INIT = "APP_INIT";
  static constexpr const char* CHECK_PRIVACY_CENTER_AVAILABILITY = "PrivacyEvent_CheckPrivacyCenterAvailability";
  static constexpr const char* PRIVACY_CENTER_AVAILABLE = "PrivacyEvent_PrivacyCenterAvailable";
  static constexpr const char* PRIVACY_CENTER_UNAVAILABLE = "PrivacyEvent_PrivacyCenterUnavailable";
  static constexpr const char* SHOW_PRIVACY_CENTER = "PrivacyEvent_ShowPrivacyCenter";
  static constexpr const char* PRIVACY_CENTER_DID_APPEAR = "PrivacyEvent_PrivacyCenterDidAppear";
  static constexpr const char* PRIVACY_CENTER_DID_FAILED_TO_PRESENT = "PrivacyEvent_PrivacyCenterDidFailedToPresent";
  static constexpr const char* PRIVACY_EVENT_CONSENT_CHANGED = "PrivacyEvent_ConsentChanged";
  static constexpr const char* LUMORA_EVENT_ON_AD_PRESENTATION = "LumoraEvent_OnAdPresentation";
  static constexpr const char* LUMORA_EVENT_ON_AD_PRESENTATION_FINISHED = "LumoraEvent_OnAdPresentationFinished";

  // True once the host reported that its initialisation is complete.
  bool IsInitialized() const { return isInitialized_; }

  // Run once, when the host is initialised; listeners stay while their
  // connection (from Add) lives.
  MulticastAction OnRelvaneInitializationComplete;
  // The answer to CheckPrivacyCenterAvalability.
  std::function<void(bool available)> OnCheckPrivacyCenterAvailabilityDone;
  // The two outcomes of ShowPrivacyCenter.
  std::function<void()> OnPrivacyCenterShow;
  std::function<void()> OnPrivacyCenterFailedToShow;

  // AnalyticsTriggerHandler::ExecuteTrigger under another name.
  static void ExecuteTrigger(const std::string& triggerName,
                             const std::optional<Pravik::Relvane::TriggerParameters>& analyticsParams = std::nullopt);

  // A remote attribute: integers and booleans fall back to defaultValue when
  // the host has none or it does not parse; other types convert the text
  // (an empty or unconvertible text gives T{}).
  template <class T>
  static T GetRemoteAttributes(const std::string& key, T defaultValue);

  void CheckPrivacyCenterAvalability();
  void ShowPrivacyCenter();

  void notifyEvent(const Pravik::Relvane::RVEvent& event) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static Pravik::Relvane::RemoteAttributes& HostAttributes();

  bool isInitialized_ = false;
  engine::ScopedConnection initializationObserved_;
  std::vector<engine::ScopedConnection> observed_;
};

template <class T>
T RelvaneController::GetRemoteAttributes(const std::string& key, T defaultValue) {
  auto& attributes = HostAttributes();
  if constexpr (std::is_same_v<T, bool>) {
    return attributes.getBooleanValue(key).value_or(defaultValue);
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int32_t>) {
    return attributes.getIntValue(key).value_or(defaultValue);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return attributes.getStringValue(key).value_or(std::string{});
  } else {
    T value{};
    if (auto text = attributes.getStringValue(key)) {
      std::istringstream in(*text);
      if (!(in >> value)) value = T{};
    }
    return value;
  }
}

}  // namespace klondike
