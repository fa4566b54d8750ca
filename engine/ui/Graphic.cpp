#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  rect_ = Owner().GetComponent<RectTransform>();
  if (!rect_) rect_ = &Owner().AddComponent<RectTransform>();
}

RectTransform& Graphic::Rect() const {
  if (!rect_) {
    auto* self = const_cast<Graphic*>(this);
    self->rect_ = Owner().GetComponent<RectTransform>();
    if (!self->rect_) self->rect_ = &Owner().AddComponent<RectTransform>();
  }
  return *rect_;
}

bool Graphic::HitTest(glm::vec2 screen) const { return Rect().ContainsScreenPoint(screen); }

glm::vec4 Graphic::DrawColor(const CanvasVisit& visit) const {
  glm::vec4 c = color_ * tint_;
  c.a *= visit.alpha;
  return c;
}

}  // namespace engine
