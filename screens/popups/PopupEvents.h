// What a popup layout's buttons do: four actions, each possibly empty, set by
// the popup shown on the layout. The positive, negative and close buttons play
// the click sound and run their action; Cancel runs the dismiss action
// silently. Hiding the layout (or switching its object off) clears all four,
// so every showing binds them anew. A component on the layout object; its
// buttons call it.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace klondike {

class IScreenSounds;

class PopupEvents : public engine::Component {
 public:
  explicit PopupEvents(IScreenSounds& sounds) : sounds_(sounds) {}

  virtual void OnPositiveButtonClick();
  virtual void OnNegativeButtonClick();
  void OnCloseButtonClick();
  virtual void Cancel();

  void SetOnPositiveButtonClick(std::function<void()> action) { positiveButtonClickAction_ = std::move(action); }
  void SetOnNegativeButtonClick(std::function<void()> action) { negativeButtonClickAction_ = std::move(action); }
  void SetOnCloseButtonClick(std::function<void()> action) { closeButtonClickAction_ = std::move(action); }
  void SetOnDismiss(std::function<void()> action) { dismissAction_ = std::move(action); }
  void ClearActions();

 protected:
  void OnDisable() override { ClearActions(); }
  // Runs a copy, so that an action which hides the layout (and so clears the
  // actions) finishes safely.
  static void Run(const std::function<void()>& action);

  IScreenSounds& sounds_;

 private:
  std::function<void()> positiveButtonClickAction_;
  std::function<void()> negativeButtonClickAction_;
  std::function<void()> closeButtonClickAction_;
  std::function<void()> dismissAction_;
};

}  // namespace klondike
