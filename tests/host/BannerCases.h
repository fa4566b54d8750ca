// Banner and advert-result cases shared by the desktop-host tests and the
// embedded-JVM tests: the same host events must move game time and the screen
// orientation the same way whichever host delivered them.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/DeviceScreen.h"

namespace host_test {

using Pravik::Relvane::Internal::ScreenOrientation;

// Either a host event (with its attribute text) or the device turning.
struct BannerStep {
  std::string event;
  std::optional<std::string> attributes;
  std::optional<ScreenOrientation> deviceTurnsTo;
};

struct BannerCase {
  const char* name;
  float startScale;
  ScreenOrientation startOrientation;
  std::vector<BannerStep> steps;
  float expectedScale;
  ScreenOrientation expectedOrientation;
};

inline void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

inline const char* kPresent = "BannerEvent_OnPresentScreen";
inline const char* kDismiss = "BannerEvent_OnDismissScreen";
inline const char* kAdsResult = "BannerEvent_AdsResult";

inline BannerStep Event(const char* type, std::optional<std::string> attributes = std::nullopt) {
  return {type, std::move(attributes), std::nullopt};
}
inline BannerStep Turn(ScreenOrientation to) { return {"", std::nullopt, to}; }

inline std::vector<BannerCase> BannerCases() {
  using O = ScreenOrientation;
  return {
      {"PresentFreezesGameTime", 1.0f, O::Portrait, {Event(kPresent)}, 0.0f, O::Portrait},
      {"PresentThenDismissRestoresOne", 1.0f, O::Portrait, {Event(kPresent), Event(kDismiss)}, 1.0f, O::Portrait},
      {"DismissRestoresTheScaleBeforeThePresentation", 0.5f, O::Portrait, {Event(kPresent), Event(kDismiss)}, 0.5f, O::Portrait},
      {"TwoPresentsThenOneDismissRestoresZero", 1.0f, O::Portrait,
       {Event(kPresent), Event(kPresent), Event(kDismiss)}, 0.0f, O::Portrait},
      {"AdReadyLetsTheScreenTurnFreely", 1.0f, O::LandscapeLeft, {Event(kAdsResult, R"({"isAdReady":true})")},
       1.0f, O::AutoRotation},
      {"AdReadyAsTextInAnyCaseCountsAsTrue", 1.0f, O::LandscapeLeft, {Event(kAdsResult, R"({"isAdReady":" TRUE "})")},
       1.0f, O::AutoRotation},
      {"AdNotReadyOnlyRecordsTheOrientation", 1.0f, O::Portrait,
       {Turn(O::LandscapeRight), Event(kAdsResult, R"({"isAdReady":false})"), Turn(O::Portrait), Event(kDismiss)},
       1.0f, O::LandscapeRight},
      {"MissingAdReadyCountsAsFalse", 1.0f, O::Portrait,
       {Turn(O::LandscapeRight), Event(kAdsResult, R"({"other":1})"), Turn(O::Portrait), Event(kDismiss)},
       1.0f, O::LandscapeRight},
      {"DismissAfterAnAdRestoresTheOrientationBeforeIt", 1.0f, O::LandscapeLeft,
       {Event(kAdsResult, R"({"isAdReady":true})"), Event(kPresent), Event(kDismiss)}, 1.0f, O::LandscapeLeft},
  };
}

}  // namespace host_test
