#include "screens/splash/SplashScreenBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenNavigator.h"
#include "screens/ScreenRoot.h"
#include "screens/main/MainScreenArt.h"
#include "screens/popups/PopupHandler.h"
#include "screens/splash/SplashScreenEvents.h"
#include "screens/splash/SplashScreenViewHandler.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using engine::AnimationTrack;
using engine::Ease;
using ui::UiColors;
using ui::UiRect;

SplashScreenEvents& SplashScreenBuilder::Build(ScreenRoot& root, RelvaneController& relvaneController,
                                               const MainScreenArt& art) {
  ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::SPLASH);
  engine::Transform& parent = screen.GetTransform();

  // It takes every touch, so none reaches what lies behind it.
  kit.Fill(parent, "Background", UiColors::SplashTop, UiRect::Stretch()).SetRaycastTarget(true);
  engine::Image& city = kit.Fill(parent, "City", art.nightThemeColor, UiRect::Stretch());
  city.SetSprite(engine::SpriteLibrary::Load(art.screenBackground));
  city.SetCropToFill(true, {0.5f, 0.0f});
  engine::Image& windows = kit.Fill(parent, "CityNightWindows", UiColors::White, UiRect::Stretch());
  windows.SetSprite(engine::SpriteLibrary::Load(art.cityNightWindows));
  windows.SetCropToFill(true, {0.5f, 0.0f});

  engine::Image& logo = kit.Fill(parent, "Logo", UiColors::White, UiRect::At({0.5f, 0.5f}, {0, 160}, {880, 477}));
  if (auto path = MainScreenArt::LogoPathFor(art.logoResources, engine::DeviceInfo::Language())) {
    logo.SetSprite(engine::SpriteLibrary::Load(*path));
  }
  logo.SetPreserveAspect(true);
  engine::Text& loading = kit.Label(parent, "Loading", {.role = ui::UiTextRole::Label, .color = UiColors::White},
                                    UiRect::At({0.5f, 0.5f}, {0, -200}, {800, 90}));

  auto& view = screen.AddComponent<SplashScreenViewHandler>(loading);
  auto& events = screen.AddComponent<SplashScreenEvents>(root.Navigator(), root.Popups(), view, relvaneController);

  ScreenStates states = root.States(ScreenID::SPLASH);
  states.show = engine::AnimationClip{
      .tracks = {AnimationTrack::Alpha(logo.Owner(), 1.0f, {.duration = 0.45f, .ease = Ease::OutQuad}, 0.0f),
                 AnimationTrack::Scale(logo.Owner(), glm::vec3(1.0f), {.duration = 0.7f, .ease = Ease::OutBack},
                                       glm::vec3(0.82f, 0.82f, 1.0f)),
                 AnimationTrack::Alpha(loading.Owner(), 1.0f, {.delay = 0.45f, .duration = 0.35f}, 0.0f)},
      .events = {root.Navigator().StartEvent(INTRO_SECONDS)}};
  root.SetStates(std::move(states));
  return events;
}

}  // namespace klondike
