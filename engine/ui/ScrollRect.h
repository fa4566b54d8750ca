// A vertical scroll view: its content rectangle (anchored to the top of the
// viewport) moves with drags and the mouse wheel, kept within the content's
// height, gliding on after a flick. The viewport should carry a RectMask.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* Content() const { return content_; }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area (this object's rectangle when none).
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  // Share of the velocity left after one second.
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  // Canvas units per wheel step.
  void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

  // 1 at the top, 0 at the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0.0f; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

 protected:
  void LateUpdate() override;

 private:
  // How far the content can move up (content height beyond the viewport's).
  float Range() const;
  void SetOffset(float offset);
  float Offset() const;
  float ScreenToUnits(float pixels) const;

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  bool inertia_ = true;
  bool dragging_ = false;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 40.0f;
  float velocity_ = 0.0f;  // canvas units per second, positive moves the content up
  float dragMoved_ = 0.0f;
};

}  // namespace engine
