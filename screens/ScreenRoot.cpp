#include "screens/ScreenRoot.h"

#include <cassert>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "input/ScreenInputHandler.h"
#include "screens/ScreenAnimationLayer.h"
#include "screens/ScreenMotions.h"
#include "screens/ScreenNavigator.h"
#include "screens/popups/PopupHandler.h"
#include "screens/popups/PopupLayoutBuilder.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using ui::UiRect;

const char* ScreenRoot::ObjectName(ScreenID screen) {
  switch (screen) {
    case ScreenID::SPLASH: return "SplashScreen";
    case ScreenID::MAIN: return "MainScreen";
    case ScreenID::GAME: return "GameScreen";
    case ScreenID::STATS: return "StatsScreen";
    case ScreenID::END_GAME: return "EndGameScreen";
    case ScreenID::CONFIG: return "ConfigurationScreen";
    case ScreenID::NONE: break;
  }
  return "NoScreen";
}

ScreenRoot::ScreenRoot(engine::Scene& scene, const ScreenRootSettings& settings) : sounds_(settings.sounds) {
  engine::GameObject& interface = scene.CreateObject("Interface");
  interface.AddComponent<engine::RectTransform>();
  canvas_ = &interface.AddComponent<engine::Canvas>(engine::CanvasScaler{});
  kit_ = &interface.AddComponent<ui::UiKit>(settings.language);

  screensObject_ = &kit_->Element(interface.GetTransform(), "Screens", UiRect::Stretch());
  screensObject_->AddComponent<engine::Animator>(engine::AnimatorController{},
                                                 engine::AnimatorSettings{.updateMode = engine::AnimatorUpdateMode::UnscaledTime});
  navigator_ = &screensObject_->AddComponent<ScreenNavigator>(settings.sounds);
  for (ScreenID id : SCREEN_ORDER) {
    engine::GameObject& screen = kit_->Element(screensObject_->GetTransform(), ObjectName(id), UiRect::Stretch());
    screen.AddComponent<engine::CanvasGroup>();
    screen.AddComponent<ScreenInputHandler>();
    screen.SetActive(id == ScreenID::SPLASH);
    screens_[id] = screen.Handle();
    states_[id] = ScreenMotions::Standard(id, screen, *navigator_);
  }

  engine::GameObject& popups = kit_->Element(interface.GetTransform(), "Popups", UiRect::Stretch());
  popups_ = &popups.AddComponent<PopupHandler>(*navigator_, settings.quit, settings.ratingPrompt);
  PopupLayoutBuilder::Build(*kit_, popups.GetTransform(), *popups_, settings.sounds);
  notices_ = &kit_->Element(interface.GetTransform(), "Notices", UiRect::Stretch());
}

engine::GameObject& ScreenRoot::Screen(ScreenID screen) const {
  auto found = screens_.find(screen);
  assert(found != screens_.end() && "there is no screen object for NONE");
  std::shared_ptr<engine::GameObject> object = found->second.lock();
  assert(object && "the screen's object is gone (the splash destroys itself)");
  return *object;
}

engine::Transform& ScreenRoot::Notices() const { return notices_->GetTransform(); }

void ScreenRoot::SetStates(ScreenStates states) {
  assert(screens_.count(states.screen) && "states for a screen the root does not have");
  states_[states.screen] = std::move(states);
}

void ScreenRoot::Finish() {
  struct LayerPlan {
    ScreenAnimationLayer layer;
    const char* name;
    std::optional<engine::AnimationClip> ScreenStates::*clip;
    bool shows;
  };
  const LayerPlan layers[] = {
      {ScreenAnimationLayer::SHOW_SCREEN, "SHOW_SCREEN", &ScreenStates::show, true},
      {ScreenAnimationLayer::HIDE_SCREEN, "HIDE_SCREEN", &ScreenStates::hide, false},
      {ScreenAnimationLayer::SHOW_LAYERED_SCREEN, "SHOW_LAYERED_SCREEN", &ScreenStates::showLayered, true},
      {ScreenAnimationLayer::HIDE_LAYERED_SCREEN, "HIDE_LAYERED_SCREEN", &ScreenStates::hideLayered, false},
  };
  engine::AnimatorController controller;
  for (const LayerPlan& plan : layers) {
    engine::AnimatorLayer layer{.name = plan.name, .defaultState = "NONE"};
    layer.states.push_back({.name = "NONE"});
    for (ScreenID id : SCREEN_ORDER) {
      const std::optional<engine::AnimationClip>& clip = states_.at(id).*plan.clip;
      if (!clip) continue;
      // A screen takes touches while it comes in and none while it goes.
      auto* group = Screen(id).GetComponent<engine::CanvasGroup>();
      std::weak_ptr<engine::Component> handle = group->weak_from_this();
      const bool interactable = plan.shows;
      layer.states.push_back({.name = std::string(ScreenIDName(id)),
                              .clip = *clip,
                              .onEnter = [handle, interactable] {
                                if (auto alive = handle.lock()) {
                                  static_cast<engine::CanvasGroup&>(*alive).SetInteractable(interactable);
                                }
                              }});
    }
    controller.layers.push_back(std::move(layer));
  }
  // The splash's intro plays from launch.
  if (states_.at(ScreenID::SPLASH).show) controller.layers[0].defaultState = ScreenIDName(ScreenID::SPLASH);
  screensObject_->GetComponent<engine::Animator>()->SetController(std::move(controller));
}

}  // namespace klondike
