// The splash screen's behaviour: it waits for two things, in either order,
// the host reporting that its initialisation is complete and the splash
// animation's start event (the splash has finished showing), then closes the
// start-up trace and moves to the main screen, exactly once. At the end of
// that transition it destroys its own object; the splash never returns. The
// back key does nothing here. On the splash screen's object.
#pragma once

#include "engine/core/ScopedConnection.h"
#include "screens/ScreenEvents.h"

namespace klondike {

class RelvaneController;
class SplashScreenViewHandler;

class SplashScreenEvents : public ScreenEvents {
 public:
  SplashScreenEvents(ScreenNavigator& screenNavigator, PopupHandler& popupHandler,
                     SplashScreenViewHandler& viewHandler, RelvaneController& relvaneController)
      : ScreenEvents(screenNavigator, popupHandler),
        viewHandler_(viewHandler),
        relvaneController_(relvaneController) {}

  bool HasAppLoaded() const { return hasAppLoaded_; }
  bool HasSplashAnimationFinished() const { return hasSplashAnimationFinished_; }
  SplashScreenViewHandler& View() const { return viewHandler_; }

 protected:
  void Awake() override;

 private:
  void OnAllPluginsInitializationComplete();
  void OnSplashFinishToShow();
  void TryToFinishSplashScreen();

  SplashScreenViewHandler& viewHandler_;
  RelvaneController& relvaneController_;
  bool hasAppLoaded_ = false;
  bool hasSplashAnimationFinished_ = false;
  bool finished_ = false;
  // Ends with the splash, or once the host has said it is ready.
  engine::ScopedConnection initializationListener_;
};

}  // namespace klondike
