// Base of the UI controls a pointer presses (buttons, input fields): whether it
// is interactable (its own switch and every canvas group above it) and its look
// per state, as a tint of its target graphic and optionally a pressed picture.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct SelectableColors {
  glm::vec4 normal{1.0f};
  glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable and not switched off by a canvas group above.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  // The graphic that shows the state (the Graphic on the same object by default).
  Graphic* TargetGraphic() const { return target_; }
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  const SelectableColors& Colors() const { return colors_; }
  void SetColors(SelectableColors colors) { colors_ = colors; }
  // Shown by an Image target while pressed (the normal picture comes back on release).
  void SetPressedSprite(SpritePtr sprite) { pressedSprite_ = std::move(sprite); }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void ShowState();

  Graphic* target_ = nullptr;
  SelectableColors colors_;
  SpritePtr pressedSprite_;
  SpritePtr normalSprite_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
