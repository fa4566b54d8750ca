// Base of every screen's behaviour: its button handlers and the back key. A
// component on the screen's own object, next to its ScreenInputHandler, which
// calls OnInputBack when the back key goes down while this screen is the
// topmost one. The navigator and the popup handler are given at creation.
#pragma once

#include "engine/core/Component.h"
#include "input/IInputBackListener.h"

namespace klondike {

class PopupHandler;
class ScreenNavigator;

class ScreenEvents : public engine::Component, public IInputBackListener {
 public:
  ScreenEvents(ScreenNavigator& screenNavigator, PopupHandler& popupHandler)
      : screenNavigator_(screenNavigator), popupHandler_(popupHandler) {}

  // Nothing on the base; each screen says what the back key does there.
  void OnInputBack() override {}

  ScreenNavigator& Navigator() const { return screenNavigator_; }
  PopupHandler& Popups() const { return popupHandler_; }

 protected:
  ScreenNavigator& screenNavigator_;
  PopupHandler& popupHandler_;
};

}  // namespace klondike
