#include "screens/splash/SplashScreenEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "host/RelvaneController.h"
#include "host/TriggerName.h"
#include "screens/ScreenNavigator.h"

namespace klondike {

void SplashScreenEvents::Awake() {
  auto self = WeakSelf<SplashScreenEvents>();
  screenNavigator_.SetAnimationStartListener([self] {
    if (auto splash = self.lock()) splash->OnSplashFinishToShow();
  });
  screenNavigator_.SetAnimationEndListener([self] {
    // Benchmarks time the cold start to the main screen by this line.
    engine::Log::Info("Main screen shown");
    if (auto splash = self.lock()) splash->GetScene().Destroy(splash->Owner());
  });
  initializationListener_ = relvaneController_.OnRelvaneInitializationComplete.Add([self] {
    if (auto splash = self.lock()) splash->OnAllPluginsInitializationComplete();
  });
  if (relvaneController_.IsInitialized()) OnAllPluginsInitializationComplete();
}

void SplashScreenEvents::OnAllPluginsInitializationComplete() {
  hasAppLoaded_ = true;
  initializationListener_.Disconnect();
  TryToFinishSplashScreen();
}

void SplashScreenEvents::OnSplashFinishToShow() {
  hasSplashAnimationFinished_ = true;
  TryToFinishSplashScreen();
}

void SplashScreenEvents::TryToFinishSplashScreen() {
  if (!hasAppLoaded_ || !hasSplashAnimationFinished_ || finished_) return;
  finished_ = true;
  RelvaneController::ExecuteTrigger(TriggerName::PERFORM_TRACE_STOP);
  screenNavigator_.StartScreenTransition(ScreenID::SPLASH, ScreenID::MAIN);
}

}  // namespace klondike
