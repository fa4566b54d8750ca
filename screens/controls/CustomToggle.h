// An on/off switch: a track picture per state and a knob that rests inside the
// track's starting end when off and at the end the line reads towards when on
// (right in a left-to-right language, left in a right-to-left one). A click on
// the switch (its object or anything below it) flips it. The knob's two places
// are worked out at creation from where the scene put it. Made by the screens'
// builders with its pictures and knob; the screens set the state and listen.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace klondike {

class CustomToggle : public engine::Selectable, public engine::IPointerClickHandler {
 public:
  // Which way the interface's language reads: on is the end it reads towards.
  enum class Reading { LeftToRight, RightToLeft };

  CustomToggle(engine::SpritePtr backgroundStateEnabled, engine::SpritePtr backgroundStateDisabled,
               engine::RectTransform& toggle, Reading reading = Reading::LeftToRight);

  // The switch's state (the component's own Enabled is another thing).
  bool IsEnabled() const { return currentState_; }
  // Sets the state, moves the knob, shows the state's track and reports the
  // state, also when it did not change.
  void UpdateToggle(bool enabled);
  void SetToggleUpdateListener(std::function<void(bool)> action) { updateListener_ = std::move(action); }
  // Reports the current state without changing it.
  void OnToggleUpdate();

  void OnPointerClick(engine::PointerEventData& event) override;

 protected:
  void Awake() override;

 private:
  struct Place {
    glm::vec2 anchor;
    glm::vec3 anchoredPosition;
  };

  engine::SpritePtr backgroundStateEnabled_;
  engine::SpritePtr backgroundStateDisabled_;
  engine::RectTransform& toggle_;
  Reading reading_;
  engine::Image* background_ = nullptr;
  Place enabledPlace_{};
  Place disabledPlace_{};
  bool currentState_ = false;
  std::function<void(bool)> updateListener_;
};

}  // namespace klondike
