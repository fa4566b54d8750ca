#include "engine/ui/Button.h"

#include "engine/core/Log.h"

namespace engine {

void Button::SetClickAction(std::function<void()> action) {
  listeners_.clear();
  if (action) listeners_.push_back(std::move(action));
}

void Button::AddClickListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // A listener may replace the listeners; run the ones of this click.
  auto listeners = listeners_;
  for (auto& listener : listeners) listener();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
