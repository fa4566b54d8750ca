/*
 * Keeps the scroll position in one number, the content's anchored y, which is 0 at the top and
 * grows to Range() as the content moves up. Drags, wheel steps, the normalized position and the
 * glide all move it through SetOffset, which clamps it. Drags also build up the velocity that
 * LateUpdate spends once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
  return viewport_ ? viewport_ : Owner().GetComponent<RectTransform>();
}

float ScrollRect::Range() const {
  RectTransform* view = Viewport();
  if (!content_ || !view) return 0.0f;
  return std::max(0.0f, content_->Height() - view->Height());
}

float ScrollRect::Offset() const {
  if (!content_) return 0.0f;
  // The content hangs from the top of the viewport: its top edge at offset 0.
  return content_->AnchoredPosition().y;
}

void ScrollRect::SetOffset(float offset) {
  if (!content_) return;
  offset = std::clamp(offset, 0.0f, Range());
  // With anchors and pivot on the top edge, the anchored y is the content's upward shift itself,
  // which Offset() relies on.
  content_->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content_->SetPivot({0.5f, 1.0f});
  content_->SetAnchoredPosition({content_->AnchoredPosition().x, offset});
}

float ScrollRect::ScreenToUnits(float pixels) const {
  RectTransform* view = Viewport();
  if (!view) return pixels;
  // Length of the world y axis, in pixels per unit: at scale 2 a 30 pixel drag moves 15 units.
  float scale = glm::length(glm::vec3(view->GetTransform().LocalToWorldMatrix()[1]));
  return scale > 1e-4f ? pixels / scale : pixels;
}

float ScrollRect::VerticalNormalizedPosition() const {
  float range = Range();
  return range <= 0.0f ? 1.0f : 1.0f - Offset() / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * Range());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = 0.0f;
  dragMoved_ = 0.0f;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  const float units = ScreenToUnits(event.delta.y);
  SetOffset(Offset() + units);
  dragMoved_ += units;
  const float dt = GetScene().GetTime().UnscaledDeltaTime();
  if (dt > 0.0f) velocity_ = glm::mix(velocity_, units / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& event) {
  velocity_ = 0.0f;
  // A wheel step away from the user shows what lies above.
  SetOffset(Offset() - event.scrollDelta * scrollSensitivity_);
}

void ScrollRect::LateUpdate() {
  if (content_ && Offset() > Range()) SetOffset(Range());
  if (dragging_ || !inertia_ || velocity_ == 0.0f) return;
  const float dt = GetScene().GetTime().UnscaledDeltaTime();
  // The power makes the decay independent of frame rate: at 0.135, half a second leaves about 0.37
  // of the velocity.
  velocity_ *= std::pow(decelerationRate_, dt);
  if (std::fabs(velocity_) < 1.0f) velocity_ = 0.0f;
  const float before = Offset();
  SetOffset(before + velocity_ * dt);
  // An unchanged offset means the clamp held it at an end, so the glide stops.
  if (Offset() == before) velocity_ = 0.0f;
}

}  // namespace engine
