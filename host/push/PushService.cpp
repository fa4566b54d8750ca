#include "host/push/PushService.h"

#include <string_view>

#include "host/push/DesktopPushService.h"

#ifndef KLONDIKE_PUSH_APP_ID
#error "KLONDIKE_PUSH_APP_ID (the push service's application id) is set by the build"
#endif

namespace klondike {
namespace {

static_assert(std::string_view(KLONDIKE_PUSH_APP_ID).size() == 36,
              "the push application id is a 36-character GUID (cache variable KLONDIKE_PUSH_APP_ID)");

PushService*& Chosen() {
  static PushService* chosen = nullptr;
  return chosen;
}

}  // namespace

PushService& PushService::Instance() {
  static DesktopPushService desktop;
  return Chosen() ? *Chosen() : desktop;
}

void PushService::Use(PushService* service) { Chosen() = service; }

const char* PushService::ApplicationId() { return KLONDIKE_PUSH_APP_ID; }

}  // namespace klondike
