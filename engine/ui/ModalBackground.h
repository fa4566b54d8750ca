// The shade behind a popup: a stretched dark image over the whole canvas that
// takes every tap, so nothing below it reacts, and runs its tap action.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class ModalBackground : public Component, public IPointerClickHandler {
 public:
  explicit ModalBackground(glm::vec4 shade = {0.0f, 0.0f, 0.0f, 0.6f}) : shade_(shade) {}

  void SetTapAction(std::function<void()> action) { action_ = std::move(action); }
  void OnPointerClick(PointerEventData&) override {
    if (action_) action_();
  }

 protected:
  void Awake() override;

 private:
  glm::vec4 shade_;
  std::function<void()> action_;
};

}  // namespace engine
