/*
 * Derives the control's look from its current state in ShowState, which pointer events call at
 * once and LateUpdate repeats each frame. The repetition picks up changes that call nothing here,
 * such as SetInteractable or a canvas group switched above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
  if (!target_) target_ = Owner().GetComponent<Graphic>();
  ShowState();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Starts at the control's own object; one enabled, non-interactable group at any level is enough
  // to block it.
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    auto* group = t->Owner().GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ShowState();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ShowState();
}

void Selectable::LateUpdate() { ShowState(); }

void Selectable::ShowState() {
  if (!target_) return;
  const bool interactable = IsInteractable();
  const bool pressed = pressed_ && interactable;
  target_->SetTransitionTint(!interactable ? colors_.disabled : pressed ? colors_.pressed : colors_.normal);
  if (pressedSprite_) {
    if (auto* image = dynamic_cast<Image*>(target_)) {
      // The normal sprite is saved only at the moment of the swap, so repeated calls while pressed
      // can't overwrite it with the pressed one.
      if (pressed && image->GetSprite() != pressedSprite_) {
        normalSprite_ = image->GetSprite();
        image->SetSprite(pressedSprite_);
      } else if (!pressed && image->GetSprite() == pressedSprite_) {
        image->SetSprite(normalSprite_);
      }
    }
  }
}

}  // namespace engine
