// Base of the visible UI elements (images, texts): a colour, whether pointers
// hit it, and how it adds its quads. Needs a RectTransform on its object (added
// when missing). A button's look multiplies in through the transition tint.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class SpriteBatch;
struct CanvasVisit;

class Graphic : public Component {
 public:
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Multiplied into the colour when drawn (set by a button's transition).
  glm::vec4 TransitionTint() const { return tint_; }
  void SetTransitionTint(glm::vec4 tint) { tint_ = tint; }

  RectTransform& Rect() const;
  // Whether a screen point hits this graphic (its rectangle by default).
  virtual bool HitTest(glm::vec2 screen) const;
  // Before the frame's drawing starts (a text makes its picture here).
  virtual void Prepare() {}
  virtual void Draw(SpriteBatch& batch, const CanvasVisit& visit) = 0;

 protected:
  void Awake() override;
  glm::vec4 DrawColor(const CanvasVisit& visit) const;

  RectTransform* rect_ = nullptr;

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine
