#include "app/scenes/standins/StandInLayeredScreen.h"

#include "app/scenes/standins/StandInGameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "screens/ScreenNavigator.h"
#include "screens/ScreenRoot.h"
#include "screens/popups/PopupHandler.h"
#include "screens/ui/UiKit.h"
#include "settings/GameStringsLoader.h"

namespace app {

using klondike::AnalyticsTriggerHandler;
using klondike::ScreenID;
using klondike::TriggerName;
using namespace klondike::ui;

void StandInLayeredScreen::Build(klondike::ScreenRoot& root, ScreenID screen, StandInGameScreen& game) {
  UiKit& kit = root.Kit();
  engine::GameObject& object = root.Screen(screen);
  auto& events = object.AddComponent<StandInLayeredScreen>(root.Navigator(), root.Popups(), screen);
  events.gameScreen_ = &root.Screen(ScreenID::GAME);
  kit.Fill(object.GetTransform(), "Shade", UiColors::Shade, UiRect::Stretch()).SetRaycastTarget(true);
  engine::Image& panel = kit.Picture(object.GetTransform(), "Panel", UiSprite::ScreenPanel, UiRect::Stretch(40, 60, 40, 120));
  panel.SetRaycastTarget(true);
  const klondike::GameStrings& strings = klondike::GameStringsLoader::GetGameStrings();
  kit.Label(panel.GetTransform(), "Title", {.role = UiTextRole::Title, .color = UiColors::White},
            UiRect::At({0.5f, 1.0f}, {0, -95}, {700, 110}))
      .SetText(screen == ScreenID::STATS ? strings.Stats : strings.Menu);
  kit.Button(panel.GetTransform(), "CloseButton",
             {.look = UiButtonLook::Close, .action = [&events] { events.OnCloseButtonClick(); },
              .handlerName = "StandInLayeredScreen::OnCloseButtonClick"},
             kit.Place(UiRect::At({1.0f, 1.0f}, {-90, -95}, {104, 112})));
  if (screen == ScreenID::CONFIG) {
    UiButton exit = kit.Button(panel.GetTransform(), "ExitButton",
                               {.look = UiButtonLook::Warning, .action = [&game] { game.AbandonFrom(ScreenID::CONFIG); },
                                .handlerName = "GameScreenEvents::OnExitGameButtonClick"},
                               UiRect::At({0.5f, 0.0f}, {0, 160}, {440, 150}));
    exit.label->SetText(strings.Quit);
    events.exitButton_ = &exit.button.Owner();
  }
}

void StandInLayeredScreen::OnEnable() {
  if (exitButton_) exitButton_->SetActive(gameScreen_->ActiveInHierarchy());
}

void StandInLayeredScreen::OnCloseButtonClick() {
  if (screen_ == ScreenID::STATS) {
    AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::stats_screen_closed);
    AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::home_screen_opened);
  } else {
    AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::configuration_screen_closed);
    const ScreenID under = screenNavigator_.CurrentScreen();
    if (under == ScreenID::GAME) AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_appear);
    if (under == ScreenID::MAIN) AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::home_screen_opened);
  }
  screenNavigator_.StartLayeredScreenTransition(screen_, ScreenID::NONE);
}

void StandInLayeredScreen::OnInputBack() {
  if (popupHandler_.IsPopupVisible()) return;
  OnCloseButtonClick();
}

}  // namespace app
