#include "screens/controls/UISelector.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace klondike {

void UISelector::Awake() {
  std::vector<engine::Button*> buttons = Owner().GetComponentsInChildren<engine::Button>();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* marker = buttons[i]->Owner().GetComponentInChildren<engine::Image>(true);
    selectors_.push_back(marker ? std::static_pointer_cast<engine::Image>(marker->shared_from_this())
                                : std::weak_ptr<engine::Image>());
    buttons[i]->AddClickListener(
        [self = WeakSelf<UISelector>(), index = static_cast<int>(i)] {
          if (auto selector = self.lock()) selector->Select(index);
        },
        "UISelector::Select");
  }
}

void UISelector::Select(int selection) {
  assert(selection >= 0 && selection < ButtonCount() && "UISelector::Select of a button it does not have");
  if (selection < 0 || selection >= ButtonCount()) {
    engine::Log::Error("UISelector on '", Owner().Name(), "' has no button ", selection);
    return;
  }
  SetMarked(currentSelection_, false);
  currentSelection_ = selection;
  SetMarked(currentSelection_, true);
  if (selectionChangeAction_) selectionChangeAction_(selection);
}

void UISelector::SetMarked(int index, bool marked) {
  if (index < 0 || index >= ButtonCount()) return;
  if (auto marker = selectors_[std::size_t(index)].lock()) marker->SetAlpha(marked ? 1.0f : 0.0f);
}

}  // namespace klondike
