#include "screens/popups/PopupEvents.h"

#include "screens/IScreenSounds.h"

namespace klondike {

void PopupEvents::Run(const std::function<void()>& action) {
  if (!action) return;
  std::function<void()> running = action;
  running();
}

void PopupEvents::OnPositiveButtonClick() {
  sounds_.PlayGenericButtonClick();
  Run(positiveButtonClickAction_);
}

void PopupEvents::OnNegativeButtonClick() {
  sounds_.PlayGenericButtonClick();
  Run(negativeButtonClickAction_);
}

void PopupEvents::OnCloseButtonClick() {
  sounds_.PlayGenericButtonClick();
  Run(closeButtonClickAction_);
}

void PopupEvents::Cancel() { Run(dismissAction_); }

void PopupEvents::ClearActions() {
  positiveButtonClickAction_ = nullptr;
  negativeButtonClickAction_ = nullptr;
  closeButtonClickAction_ = nullptr;
  dismissAction_ = nullptr;
}

}  // namespace klondike
