// A row of buttons of which exactly one is marked as selected (tabs, lists of
// theme choices). At its creation it takes the buttons under its object that
// are active then, in hierarchy order; each button's marker is the first
// image on the button's object or below it, shown at alpha 1 when selected and
// 0 when not. A click on a button selects it. Built by the screens that use
// it; they listen to the changes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace klondike {

class UISelector : public engine::Component {
 public:
  int CurrentSelection() const { return currentSelection_; }
  // Replaces any earlier listener.
  void AddOnSelectionChangeListener(std::function<void(int)> action) { selectionChangeAction_ = std::move(action); }
  // Unmarks the current button, marks this one and reports it (also when it
  // was already selected). Only indices of collected buttons are valid.
  void Select(int selection);
  int ButtonCount() const { return static_cast<int>(selectors_.size()); }

 protected:
  void Awake() override;

 private:
  void SetMarked(int index, bool marked);

  int currentSelection_ = 0;
  std::function<void(int)> selectionChangeAction_;
  std::vector<std::weak_ptr<engine::Image>> selectors_;
};

}  // namespace klondike
