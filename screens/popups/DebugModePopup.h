// The developers' seed panel: a game number and an "always auto-completable"
// switch, passed to the confirm action. Shown by the popup handler over its
// debug layout; nothing in the game opens it yet.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "screens/popups/BasePopup.h"

namespace klondike {

class DebugModePopupUIHandler;
class PopupEvents;

class DebugModePopup : public BasePopup {
 public:
  using ConfirmAction = std::function<void(std::int32_t seed, bool alwaysAutoCompletable)>;

  DebugModePopup(engine::GameObject& popup, ConfirmAction confirmAction);

  void ShowPopup() override;
  // Reads the seed and the switch, runs the confirm action, then hides.
  void OnPopupConfirm() override;

  // A signed 32-bit decimal number with blanks around it and an optional
  // sign; 0 for anything else (empty, not a number, out of range).
  static std::int32_t ParseSeed(std::string_view text);

 private:
  DebugModePopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
  ConfirmAction confirmAction_;
};

}  // namespace klondike
