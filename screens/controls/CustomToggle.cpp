#include "screens/controls/CustomToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace klondike {

CustomToggle::CustomToggle(engine::SpritePtr backgroundStateEnabled, engine::SpritePtr backgroundStateDisabled,
                           engine::RectTransform& toggle, Reading reading)
    : backgroundStateEnabled_(std::move(backgroundStateEnabled)),
      backgroundStateDisabled_(std::move(backgroundStateDisabled)),
      toggle_(toggle),
      reading_(reading) {}

void CustomToggle::Awake() {
  engine::Selectable::Awake();
  background_ = Owner().GetComponent<engine::Image>();
  const float a = toggle_.AnchorMin().y;
  const float b = toggle_.AnchoredPosition().y;
  const float w = toggle_.SizeDelta().x;
  const Place leftEnd{{0.0f, a}, {w * 0.5f, b, 0.0f}};
  const Place rightEnd{{1.0f, a}, {w * -0.5f, b, 0.0f}};
  const bool mirrored = reading_ == Reading::RightToLeft;
  disabledPlace_ = mirrored ? rightEnd : leftEnd;
  enabledPlace_ = mirrored ? leftEnd : rightEnd;
}

void CustomToggle::UpdateToggle(bool enabled) {
  currentState_ = enabled;
  const Place& place = enabled ? enabledPlace_ : disabledPlace_;
  toggle_.SetAnchoredPosition(glm::vec2(place.anchoredPosition));
  toggle_.SetAnchorMin(place.anchor);
  toggle_.SetAnchorMax(place.anchor);
  if (background_) background_->SetSprite(enabled ? backgroundStateEnabled_ : backgroundStateDisabled_);
  OnToggleUpdate();
}

void CustomToggle::OnToggleUpdate() {
  if (updateListener_) updateListener_(currentState_);
}

void CustomToggle::OnPointerClick(engine::PointerEventData&) {
  if (!IsInteractable()) return;
  UpdateToggle(!currentState_);
}

}  // namespace klondike
