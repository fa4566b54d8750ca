// Makes any UI element clickable: its click action runs when a pointer presses
// and releases on the element (or a child without a click handler of its own).
// Switching the component off switches the target off.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class PointerClickTarget : public Component, public IPointerClickHandler {
 public:
  void SetClickAction(std::function<void(PointerEventData&)> action) { action_ = std::move(action); }
  void OnPointerClick(PointerEventData& event) override {
    if (action_) action_(event);
  }

 private:
  std::function<void(PointerEventData&)> action_;
};

}  // namespace engine
