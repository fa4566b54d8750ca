// What every platform's observer proxy does on the main thread with a host
// event before its game observer hears of it: a banner screen freezes game
// time and its dismissal restores time and orientation; an advert result
// records the orientation and, when an advert is ready, lets the screen turn
// freely; the attribute text becomes the event's attribute map.
//
// The scale and orientation to restore are shared by all proxies. They are
// taken when the bridge's dispatcher is made (Prepare), and again at each
// banner presentation (scale) and each advert result (orientation).
//
// The host tells every proxy, so one banner reaches this code once per
// observer and event, in no set order. The scale is therefore taken only by
// the first presentation while no banner is up; later ones (the same banner
// heard again, or a second one over it) find time already frozen and keep the
// scale from before the banner, which the dismissal gives back. Likewise an
// advert result takes the orientation only while the bridge has not itself
// let the screen turn freely since the last dismissal.
//
// An advert (heard by the host controller) and a banner may overlap. Both hold
// game time through HoldGameTime; it stays frozen until the last hold ends,
// so an advert ending under a banner does not thaw it and a banner closing
// after an advert has ended does not freeze the game again.
#pragma once

#include <optional>
#include <string>

#include "host/DeviceScreen.h"
#include "host/RVEvent.h"

namespace engine {
class Time;
}

namespace Pravik::Relvane {
class RVLogger;
}

namespace Pravik::Relvane::Internal {

class HostEventDelivery {
 public:
  static constexpr const char* BANNER_PRESENT = "BannerEvent_OnPresentScreen";
  static constexpr const char* BANNER_DISMISS = "BannerEvent_OnDismissScreen";
  static constexpr const char* ADS_RESULT = "BannerEvent_AdsResult";

  // Takes the current scale and orientation, the first time only.
  static void Prepare();
  // Forgets them (the bridge shutting down).
  static void Reset();

  // Applies the banner rules and builds the event; logger is the proxy's.
  static RVEvent Receive(const std::string& type, const std::optional<std::string>& attributesText, RVLogger& logger);

  // None when the text is absent, not JSON, or not a JSON object.
  static std::optional<RVEvent::AttributeMap> ParseAttributes(const std::optional<std::string>& attributesText);

  enum class TimeHold : unsigned { Advert = 1u, Banner = 2u };
  // The first hold keeps the scale it finds and freezes game time.
  static void HoldGameTime(TimeHold hold, engine::Time& time);
  // Ending the last hold sets the scale to scaleWhenFree; other holds keep time frozen.
  static void ReleaseGameTime(TimeHold hold, engine::Time& time, float scaleWhenFree);

  static float CurrentTimeScale();
  static ScreenOrientation CurrentOrientation();
};

}  // namespace Pravik::Relvane::Internal
