// A pressable UI button: on a click (press and release on it) while interactable
// it runs its click listeners in the order they were added. SetClickAction
// replaces them all with one.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  void SetClickAction(std::function<void()> action);
  void AddClickListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }
  // Runs the listeners as a click would (when interactable).
  void Click();

  void OnPointerClick(PointerEventData& event) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
