#include "host/RelvaneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/EventDispatcher.h"
#include "host/HostEventDelivery.h"
#include "host/RVEvent.h"

namespace klondike {

using Pravik::Relvane::EventDispatcher;
using Pravik::Relvane::Relvane;

namespace {

// The events the controller observes after the initialisation report, in the
// order it registers for them.
constexpr const char* kObservedEvents[] = {
    RelvaneController::PRIVACY_CENTER_AVAILABLE,           RelvaneController::PRIVACY_CENTER_UNAVAILABLE,
    RelvaneController::PRIVACY_CENTER_DID_APPEAR,          RelvaneController::PRIVACY_CENTER_DID_FAILED_TO_PRESENT,
    RelvaneController::PRIVACY_EVENT_CONSENT_CHANGED,      RelvaneController::LUMORA_EVENT_ON_AD_PRESENTATION,
    RelvaneController::LUMORA_EVENT_ON_AD_PRESENTATION_FINISHED,
};

}  // namespace

void RelvaneController::Awake() {
  Relvane::UseScene(GetScene());
  EventDispatcher& dispatcher = EventDispatcher::Instance();
  initializationObserved_ = dispatcher.Observe(RELVANE_INITIALIZATION_COMPLETE, *this);
  for (const char* event : kObservedEvents) observed_.push_back(dispatcher.Observe(event, *this));
}

void RelvaneController::Start() { Relvane::Instance().SetupPlugins(); }

// The connections would also end with the object; ending them here keeps a
// destroyed controller from hearing events while the scene still holds it.
void RelvaneController::OnDestroy() {
  initializationObserved_.Disconnect();
  observed_.clear();
}

void RelvaneController::ExecuteTrigger(const std::string& triggerName,
                                       const std::optional<Pravik::Relvane::TriggerParameters>& analyticsParams) {
  AnalyticsTriggerHandler::ExecuteTrigger(triggerName, analyticsParams);
}

Pravik::Relvane::RemoteAttributes& RelvaneController::HostAttributes() {
  return Relvane::Instance().GetRemoteAttributes();
}

void RelvaneController::CheckPrivacyCenterAvalability() {
  EventDispatcher::Instance().PostEvent(CHECK_PRIVACY_CENTER_AVAILABILITY);
}

void RelvaneController::ShowPrivacyCenter() { EventDispatcher::Instance().PostEvent(SHOW_PRIVACY_CENTER); }


using Pravik::Relvane::Internal::HostEventDelivery;

void RelvaneController::notifyEvent(const Pravik::Relvane::RVEvent& event) {
  const std::string& type = event.Type();
  if (type == RELVANE_INITIALIZATION_COMPLETE) {
    if (!isInitialized_) {
      isInitialized_ = true;
      ExecuteTrigger(APP_INIT);
      OnRelvaneInitializationComplete.Invoke();
    }
    initializationObserved_.Disconnect();
  } else if (type == PRIVACY_CENTER_AVAILABLE) {
    if (OnCheckPrivacyCenterAvailabilityDone) OnCheckPrivacyCenterAvailabilityDone(true);
  } else if (type == PRIVACY_CENTER_UNAVAILABLE) {
    if (OnCheckPrivacyCenterAvailabilityDone) OnCheckPrivacyCenterAvailabilityDone(false);
  } else if (type == PRIVACY_CENTER_DID_APPEAR) {
    if (OnPrivacyCenterShow) OnPrivacyCenterShow();
  } else if (type == PRIVACY_CENTER_DID_FAILED_TO_PRESENT) {
    if (OnPrivacyCenterFailedToShow) OnPrivacyCenterFailedToShow();
  } else if (type == LUMORA_EVENT_ON_AD_PRESENTATION) {
    HostEventDelivery::HoldGameTime(HostEventDelivery::TimeHold::Advert, GetScene().GetTime());
  } else if (type == LUMORA_EVENT_ON_AD_PRESENTATION_FINISHED) {
    HostEventDelivery::ReleaseGameTime(HostEventDelivery::TimeHold::Advert, GetScene().GetTime(), 1.0f);
  }
}

}  // namespace klondike
