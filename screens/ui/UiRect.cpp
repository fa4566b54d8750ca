#include "screens/ui/UiRect.h"

#include "engine/ui/RectTransform.h"

namespace klondike::ui {

UiRect UiRect::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
  return {.anchorMin = anchor, .anchorMax = anchor, .pivot = pivot, .position = position, .size = size};
}

UiRect UiRect::Stretch(float left, float bottom, float right, float top) {
  return {.anchorMin = {0.0f, 0.0f},
          .anchorMax = {1.0f, 1.0f},
          .pivot = {0.5f, 0.5f},
          .position = {(left - right) * 0.5f, (bottom - top) * 0.5f},
          .size = {-(left + right), -(bottom + top)}};
}

UiRect UiRect::Row(float y, float offset, float height, float inset) {
  return {.anchorMin = {0.0f, y},
          .anchorMax = {1.0f, y},
          .pivot = {0.5f, 0.5f},
          .position = {0.0f, offset},
          .size = {-2.0f * inset, height}};
}

UiRect UiRect::Mirrored() const {
  UiRect m = *this;
  m.anchorMin.x = 1.0f - anchorMax.x;
  m.anchorMax.x = 1.0f - anchorMin.x;
  m.pivot.x = 1.0f - pivot.x;
  m.position.x = -position.x;
  return m;
}

void UiRect::ApplyTo(engine::RectTransform& rect) const {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace klondike::ui
