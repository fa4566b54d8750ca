// The two components every popup layout carries, looked up by the popups at
// their construction.
#pragma once

#include <cassert>

#include "engine/core/GameObject.h"
#include "screens/popups/PopupEvents.h"
#include "screens/popups/PopupUIHandler.h"

namespace klondike::detail {

inline PopupUIHandler& UIHandlerOf(engine::GameObject& popup) {
  auto* handler = popup.GetComponent<PopupUIHandler>();
  assert(handler && "a popup layout carries a PopupUIHandler");
  return *handler;
}

inline PopupEvents& EventsOf(engine::GameObject& popup) {
  auto* events = popup.GetComponent<PopupEvents>();
  assert(events && "a popup layout carries a PopupEvents");
  return *events;
}

}  // namespace klondike::detail
