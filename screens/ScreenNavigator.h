// Moves between the screens by playing states of the animator on its own
// object: a full-screen transition replaces the current screen, a layered one
// opens or closes a screen over it. The start and end events of the animator's
// clips call back here, and each runs the one-shot observer whoever started
// the transition set just before. One per scene, on the "Screens" object that
// parents every screen; the screens and the popups call it.
//
// The states are played at the frame's structural point (Scene::Defer), so a
// button handler or an animation event may start a transition; CurrentScreen
// changes at once.
#pragma once

#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "screens/ScreenAnimationLayer.h"
#include "game/ScreenID.h"

namespace engine {
class Animator;
}

namespace klondike {

class IScreenSounds;

class ScreenNavigator : public engine::Component {
 public:
  explicit ScreenNavigator(IScreenSounds& sounds) : sounds_(sounds) {}

  // SPLASH, MAIN or GAME: the screen last shown by a full-screen transition.
  ScreenID CurrentScreen() const { return currentScreen_; }

  void StartScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow);
  // Opening passes NONE as the screen to hide, closing NONE as the one to show.
  void StartLayeredScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow);

  // Run once, at the next start (end) event of whichever transition raises it;
  // a new one replaces one that has not run.
  void SetAnimationStartListener(std::function<void()> action) { animationStartObserver_ = std::move(action); }
  void SetAnimationEndListener(std::function<void()> action) { animationEndObserver_ = std::move(action); }
  bool HasAnimationStartListener() const { return static_cast<bool>(animationStartObserver_); }
  bool HasAnimationEndListener() const { return static_cast<bool>(animationEndObserver_); }

  // Called by the clips' events.
  void OnNavigationAnimationStart();
  void OnNavigationAnimationEnd();
  // The events a screen's clips carry to raise them.
  engine::AnimationEvent StartEvent(float time);
  engine::AnimationEvent EndEvent(float time = engine::AnimationEvent::kAtEnd);

  engine::Animator& ScreenAnimatorController() const;

 protected:
  void Awake() override;

 private:
  void Play(ScreenAnimationLayer layer, ScreenID screen);

  IScreenSounds& sounds_;
  ScreenID currentScreen_ = ScreenID::SPLASH;
  engine::Animator* screenAnimatorController_ = nullptr;
  std::function<void()> animationStartObserver_;
  std::function<void()> animationEndObserver_;
};

}  // namespace klondike
