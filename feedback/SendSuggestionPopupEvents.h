// What the feedback layout's buttons do: the popup layout's four actions and
// a later action. Nothing sets the later action, so a later button does
// nothing; it is cleared with the others when the layout is switched off. A
// component on the feedback layout's object.
#pragma once

#include <functional>

#include "screens/popups/PopupEvents.h"

namespace klondike {

class SendSuggestionPopupEvents : public PopupEvents {
 public:
  using PopupEvents::PopupEvents;

  void SetOnLaterButtonClick(std::function<void()> action) { laterButtonClickAction_ = std::move(action); }
  // Runs the later action, without a sound.
  void OnLaterButtonClick() { Run(laterButtonClickAction_); }

 protected:
  void OnDisable() override {
    PopupEvents::OnDisable();
    laterButtonClickAction_ = nullptr;
  }

 private:
  std::function<void()> laterButtonClickAction_;
};

}  // namespace klondike
