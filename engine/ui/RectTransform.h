// The rectangle of a UI element inside its parent's rectangle: anchors (min and
// max, fractions of the parent), a pivot (fraction of its own rectangle), the
// anchored position (pivot relative to the anchors' reference point) and the
// size delta (size beyond the anchors' span). It drives its object's Transform
// local position; the Transform's rotation and scale apply as they are, and a
// move made directly on the Transform is taken into the anchored position.
// Canvas coordinates are screen pixels divided by the canvas scale.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform : public Component {
 public:
  RectTransform() = default;

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  // With the Transform's local z.
  glm::vec3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(glm::vec3 position);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size);
  // Sets the size along one axis (0 x, 1 y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Stretches over the whole parent (anchors 0..1, no size delta, centred).
  void StretchToParent();

  // The rectangle in local coordinates: x, y of the bottom-left corner relative to the pivot, width, height.
  glm::vec4 Rect() const;
  glm::vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(glm::vec3 out[4]) const;
  // Whether a screen point lies inside the rectangle (through rotation and scale).
  bool ContainsScreenPoint(glm::vec2 screen) const;
  // The screen point in this rectangle's local coordinates (relative to the pivot).
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;

  // The parent's rectangle in the parent's local coordinates; the canvas gives the root one.
  glm::vec4 ParentRect() const;
  // Writes the Transform's local position from the anchored layout. The canvas does it for every
  // element each frame; setters do it at once.
  void ApplyLayout();

  // Set by the canvas that owns a root rectangle: its own size in canvas units.
  void SetCanvasSize(glm::vec2 size) { canvasSize_ = size; isCanvasRoot_ = true; }
  bool IsCanvasRoot() const { return isCanvasRoot_; }

 protected:
  void Awake() override;

 private:
  void TakeTransformMoves();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec3 lastWritten_{0.0f};
  bool written_ = false;
  bool isCanvasRoot_ = false;
  glm::vec2 canvasSize_{0.0f};
};

}  // namespace engine
