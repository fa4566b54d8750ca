#include "host/HostEventDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "host/RVLogger.h"
#include "host/Relvane.h"
#include "host/RemoteAttributes.h"

namespace Pravik::Relvane::Internal {
namespace {

struct RestoreState {
  bool prepared = false;
  unsigned holds = 0;
  bool rotationFreed = false;
  float timeScale = 1.0f;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};

RestoreState& State() {
  static RestoreState state;
  return state;
}

engine::Time* GameTime() {
  engine::GameObject* helper = Relvane::relvaneSceneObject();
  if (!helper) {
    engine::Log::Warning("Host event without the bridge's scene object: game time left as it is");
    return nullptr;
  }
  return &helper->GetScene().GetTime();
}

}  // namespace

void HostEventDelivery::Prepare() {
  RestoreState& state = State();
  if (state.prepared) return;
  state.prepared = true;
  // Before a scene is named there is no game time yet: it starts at 1.
  if (engine::GameObject* helper = Relvane::relvaneSceneObject()) state.timeScale = helper->GetScene().GetTime().TimeScale();
  state.orientation = DeviceScreen::Orientation();
}

void HostEventDelivery::Reset() { State() = RestoreState{}; }

void HostEventDelivery::HoldGameTime(TimeHold hold, engine::Time& time) {
  RestoreState& state = State();
  if (state.holds == 0) state.timeScale = time.TimeScale();
  state.holds |= static_cast<unsigned>(hold);
  time.SetTimeScale(0.0f);
}

void HostEventDelivery::ReleaseGameTime(TimeHold hold, engine::Time& time, float scaleWhenFree) {
  RestoreState& state = State();
  state.holds &= ~static_cast<unsigned>(hold);
  if (state.holds != 0) {
    engine::Log::Info("Game time stays frozen: another host screen is still up");
    return;
  }
  time.SetTimeScale(scaleWhenFree);
}

float HostEventDelivery::CurrentTimeScale() { return State().timeScale; }
ScreenOrientation HostEventDelivery::CurrentOrientation() { return State().orientation; }

std::optional<RVEvent::AttributeMap> HostEventDelivery::ParseAttributes(const std::optional<std::string>& attributesText) {
  if (!attributesText) return std::nullopt;
  auto parsed = RVEvent::AttributeMap::parse(*attributesText, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

RVEvent HostEventDelivery::Receive(const std::string& type, const std::optional<std::string>& attributesText,
                                   RVLogger& logger) {
  RestoreState& state = State();
  if (type == BANNER_PRESENT) {
    logger.Verbose("Banner Present - Will change TimeScale to 0");
    if (engine::Time* time = GameTime()) HoldGameTime(TimeHold::Banner, *time);
  } else if (type == BANNER_DISMISS) {
    state.rotationFreed = false;
    logger.Verbose("Banner Dismiss - Will change TimeScale to {0}", state.timeScale);
    if (engine::Time* time = GameTime()) ReleaseGameTime(TimeHold::Banner, *time, state.timeScale);
    logger.Verbose("Banner Dismiss - Will change ScreenOrientation to " +
                   std::string(ScreenOrientationName(state.orientation)));
    DeviceScreen::SetOrientation(state.orientation);
  }

  if (!attributesText) return RVEvent(type);

  RVEvent event(type, ParseAttributes(attributesText));
  if (type == ADS_RESULT) {
    if (!state.rotationFreed) state.orientation = DeviceScreen::Orientation();
    bool adReady = false;
    if (const auto& attributes = event.Attributes(); attributes && attributes->contains("isAdReady")) {
      adReady = RemoteAttributes::ParseBoolean(RVEvent::ValueText((*attributes)["isAdReady"])).value_or(false);
    }
    if (adReady) {
      logger.Verbose("AdsResult - Will change ScreenOrientation to " +
                     std::string(ScreenOrientationName(ScreenOrientation::AutoRotation)));
      DeviceScreen::SetOrientation(ScreenOrientation::AutoRotation);
      state.rotationFreed = true;
    }
  }
  return event;
}

}  // namespace Pravik::Relvane::Internal
