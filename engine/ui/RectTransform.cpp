#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void RectTransform::Awake() { ApplyLayout(); }

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  TakeTransformMoves();
  anchorMin_ = anchor;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  TakeTransformMoves();
  anchorMax_ = anchor;
  ApplyLayout();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  TakeTransformMoves();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  TakeTransformMoves();
  pivot_ = pivot;
  ApplyLayout();
}

glm::vec2 RectTransform::AnchoredPosition() const {
  // A move made on the Transform since the last layout counts already.
  glm::vec3 local = GetTransform().LocalPosition();
  if (written_) return anchoredPosition_ + (glm::vec2(local) - glm::vec2(lastWritten_));
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  anchoredPosition_ = position;
  written_ = false;  // the Transform's value is replaced, not taken in
  ApplyLayout();
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
  return glm::vec3(AnchoredPosition(), GetTransform().LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 position) {
  Transform& t = GetTransform();
  glm::vec3 local = t.LocalPosition();
  t.SetLocalPosition({local.x, local.y, position.z});
  SetAnchoredPosition(glm::vec2(position));
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  TakeTransformMoves();
  sizeDelta_ = size;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  TakeTransformMoves();
  glm::vec4 parent = ParentRect();
  float span = (anchorMax_[axis] - anchorMin_[axis]) * (axis == 0 ? parent.z : parent.w);
  sizeDelta_[axis] = size - span;
  ApplyLayout();
}

void RectTransform::StretchToParent() {
  anchorMin_ = glm::vec2(0.0f);
  anchorMax_ = glm::vec2(1.0f);
  pivot_ = glm::vec2(0.5f);
  anchoredPosition_ = glm::vec2(0.0f);
  sizeDelta_ = glm::vec2(0.0f);
  written_ = false;
  ApplyLayout();
}

glm::vec4 RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  if (parent) {
    if (auto* rect = parent->Owner().GetComponent<RectTransform>()) return rect->Rect();
  }
  return {0.0f, 0.0f, 0.0f, 0.0f};
}

glm::vec2 RectTransform::Size() const {
  if (isCanvasRoot_) return canvasSize_;
  glm::vec4 parent = ParentRect();
  glm::vec2 span = (anchorMax_ - anchorMin_) * glm::vec2(parent.z, parent.w);
  return span + sizeDelta_;
}

glm::vec4 RectTransform::Rect() const {
  glm::vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::TakeTransformMoves() {
  if (!written_) return;
  glm::vec3 local = GetTransform().LocalPosition();
  anchoredPosition_ += glm::vec2(local) - glm::vec2(lastWritten_);
  lastWritten_ = local;
}

void RectTransform::ApplyLayout() {
  if (isCanvasRoot_) return;  // the canvas places its root itself
  TakeTransformMoves();
  glm::vec4 parent = ParentRect();
  glm::vec2 parentLow{parent.x, parent.y};
  glm::vec2 parentSize{parent.z, parent.w};
  glm::vec2 low = parentLow + anchorMin_ * parentSize;
  glm::vec2 high = parentLow + anchorMax_ * parentSize;
  glm::vec2 reference = low + (high - low) * pivot_;
  glm::vec2 position = reference + anchoredPosition_;
  Transform& t = GetTransform();
  glm::vec3 local{position, t.LocalPosition().z};
  t.SetLocalPosition(local);
  lastWritten_ = local;
  written_ = true;
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
  glm::vec4 r = Rect();
  glm::mat4 m = GetTransform().LocalToWorldMatrix();
  out[0] = glm::vec3(m * glm::vec4(r.x, r.y, 0.0f, 1.0f));
  out[1] = glm::vec3(m * glm::vec4(r.x, r.y + r.w, 0.0f, 1.0f));
  out[2] = glm::vec3(m * glm::vec4(r.x + r.z, r.y + r.w, 0.0f, 1.0f));
  out[3] = glm::vec3(m * glm::vec4(r.x + r.z, r.y, 0.0f, 1.0f));
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
  // Screen-space canvases lie in the z = 0 plane of screen pixels; drop z.
  glm::mat4 m = GetTransform().LocalToWorldMatrix();
  glm::mat3 xy{glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f)};
  glm::vec3 local = glm::inverse(xy) * glm::vec3(screen, 1.0f);
  return glm::vec2(local);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec2 p = ScreenToLocal(screen);
  glm::vec4 r = Rect();
  return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

}  // namespace engine
