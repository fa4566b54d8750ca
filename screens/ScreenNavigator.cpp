#include "screens/ScreenNavigator.h"

#include <cassert>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/IScreenSounds.h"

namespace klondike {

void ScreenNavigator::Awake() {
  screenAnimatorController_ = Owner().GetComponent<engine::Animator>();
  assert(screenAnimatorController_ && "the screen navigator needs the animator on its own object");
}

engine::Animator& ScreenNavigator::ScreenAnimatorController() const {
  assert(screenAnimatorController_);
  return *screenAnimatorController_;
}

void ScreenNavigator::StartScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow) {
  currentScreen_ = screenToBeShow;
  Play(ScreenAnimationLayer::SHOW_SCREEN, screenToBeShow);
  Play(ScreenAnimationLayer::HIDE_SCREEN, screenToBeHide);
}

void ScreenNavigator::StartLayeredScreenTransition(ScreenID screenToBeHide, ScreenID screenToBeShow) {
  sounds_.PlayShowHideLayeredScreen();
  Play(ScreenAnimationLayer::SHOW_LAYERED_SCREEN, screenToBeShow);
  Play(ScreenAnimationLayer::HIDE_LAYERED_SCREEN, screenToBeHide);
}

void ScreenNavigator::Play(ScreenAnimationLayer layer, ScreenID screen) {
  GetScene().Defer(
      [this, layer, screen] { ScreenAnimatorController().Play(ScreenIDName(screen), LayerIndex(layer)); }, this);
}

// The observer is taken before it runs, so one it sets for a later
// transition survives.
void ScreenNavigator::OnNavigationAnimationStart() {
  std::function<void()> observer = std::move(animationStartObserver_);
  animationStartObserver_ = nullptr;
  if (observer) observer();
}

void ScreenNavigator::OnNavigationAnimationEnd() {
  std::function<void()> observer = std::move(animationEndObserver_);
  animationEndObserver_ = nullptr;
  if (observer) observer();
}

engine::AnimationEvent ScreenNavigator::StartEvent(float time) {
  return {.time = time, .action = [this] { OnNavigationAnimationStart(); }, .receiver = weak_from_this()};
}

engine::AnimationEvent ScreenNavigator::EndEvent(float time) {
  return {.time = time, .action = [this] { OnNavigationAnimationEnd(); }, .receiver = weak_from_this()};
}

}  // namespace klondike
