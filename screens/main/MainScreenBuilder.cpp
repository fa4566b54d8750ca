#include "screens/main/MainScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/SpriteLibrary.h"
#include "screens/ScreenRoot.h"
#include "screens/controls/ControlFactory.h"
#include "screens/controls/UIDrawModeSelector.h"
#include "screens/main/MainScreenArt.h"
#include "screens/main/MainScreenViewHandler.h"
#include "screens/ui/UiKit.h"
#include "settings/ProjectConfiguration.h"

namespace klondike {

using ui::UiAlign;
using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {

// Canvas units. The logo hangs from the top; the round buttons and the
// maker's logo stand on the bottom; the middle part is centred between.
constexpr float kTopMargin = 60.0f;
constexpr glm::vec2 kLogoSize{880.0f, 477.0f};
constexpr float kBottomMargin = 56.0f;
constexpr glm::vec2 kMakerLogoSize{390.0f, 111.0f};
constexpr glm::vec2 kRoundButtonSize{168.0f, 176.0f};
constexpr float kRoundButtonGap = 56.0f;
constexpr float kRoundButtonSpacing = 220.0f;
constexpr glm::vec2 kCardSize{900.0f, 360.0f};
constexpr glm::vec2 kPlaySize{640.0f, 176.0f};
constexpr glm::vec2 kMoreGamesSize{640.0f, 150.0f};
constexpr float kCardToPlay = 40.0f;
constexpr float kPlayToMoreGames = 36.0f;

// The buttons are made before the screen's events component; they are
// bound to it once it exists.
class Bindings {
 public:
  void Add(engine::Button& button, std::function<void(MainScreenEvents&)> call, std::string name) {
    entries_.push_back({&button, std::move(call), std::move(name)});
  }
  void BindTo(MainScreenEvents& events) {
    const auto handle = events.WeakSelf<MainScreenEvents>();
    for (Entry& entry : entries_) {
      entry.button->SetClickAction(
          [handle, call = std::move(entry.call)] {
            if (auto alive = handle.lock()) call(*alive);
          },
          std::move(entry.name));
    }
  }

 private:
  struct Entry {
    engine::Button* button;
    std::function<void(MainScreenEvents&)> call;
    std::string name;
  };
  std::vector<Entry> entries_;
};

// A picture that reacts to taps without showing it (the hidden counters).
engine::Button& QuietButton(engine::Image& image) {
  image.SetRaycastTarget(true);
  auto& button = image.Owner().AddComponent<engine::Button>();
  button.SetColors({.normal = glm::vec4(1.0f), .pressed = glm::vec4(1.0f), .disabled = glm::vec4(1.0f)});
  return button;
}

struct DrawModeParts {
  UIDrawModeSelector* selector = nullptr;
  engine::Text* drawOne = nullptr;
  engine::Text* drawThree = nullptr;
};

DrawModeParts DrawModeChoice(ui::UiKit& kit, engine::Transform& card, Bindings& bindings) {
  engine::Image& track = kit.Picture(card, "DrawModeTrack", UiSprite::DrawModeTrack,
                                     UiRect::At({0.5f, 0.5f}, {0.0f, 90.0f}, {780.0f, 120.0f}));
  DrawModeParts parts;
  engine::Image* markers[2] = {};
  engine::Text* labels[2] = {};
  const int modes[2] = {1, 3};
  for (int i = 0; i < 2; ++i) {
    const int mode = modes[i];
    ui::UiButton option =
        kit.Button(track.GetTransform(), i == 0 ? "DrawOneButton" : "DrawThreeButton", {.look = UiButtonLook::Plain},
                   kit.Place(UiRect::At({0.5f, 0.5f}, {i == 0 ? -195.0f : 195.0f, 0.0f}, {390.0f, 120.0f})));
    bindings.Add(option.button, [mode](MainScreenEvents& events) { events.OnDrawOneModeSelected(mode); },
                 "MainScreenEvents::OnDrawOneModeSelected");
    markers[i] = &kit.Picture(option.button.Owner().GetTransform(), "Selected", UiSprite::DrawModeMarker,
                              UiRect::Stretch(4.0f, 4.0f, 4.0f, 4.0f));
    markers[i]->GetTransform().SetSiblingIndex(option.label->GetTransform().SiblingIndex());
    labels[i] = option.label;
  }
  parts.selector = &track.Owner().AddComponent<UIDrawModeSelector>(*markers[0], *markers[1]);
  parts.selector->SetLabels(*labels[0], *labels[1], UiColors::OnAccent, UiColors::White);
  parts.drawOne = labels[0];
  parts.drawThree = labels[1];
  return parts;
}

}  // namespace

MainScreenEvents& MainScreenBuilder::Build(ScreenRoot& root, ISingleplayerStarter& gameScreenEvents,
                                           MainScreenServices services, const MainScreenArt& art) {
  ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::MAIN);
  engine::Transform& parent = screen.GetTransform();
  Bindings bindings;
  MainScreenViewParts view;

  view.screenBackground = &kit.Fill(parent, "Backdrop", art.morningThemeColor, UiRect::Stretch());
  view.screenBackground->SetSprite(engine::SpriteLibrary::Load(art.screenBackground));
  view.screenBackground->SetCropToFill(true, {0.5f, 0.0f});
  // The screen takes every touch, so none reaches the table behind it.
  view.screenBackground->SetRaycastTarget(true);
  view.cityNightWindows = &kit.Fill(parent, "CityNightWindows", UiColors::White, UiRect::Stretch());
  view.cityNightWindows->SetSprite(engine::SpriteLibrary::Load(art.cityNightWindows));
  view.cityNightWindows->SetCropToFill(true, {0.5f, 0.0f});
  view.morningThemeColor = art.morningThemeColor;
  view.nightThemeColor = art.nightThemeColor;

  view.logo = &kit.Fill(parent, "Logo", UiColors::White,
                        UiRect::At({0.5f, 1.0f}, {0.0f, -kTopMargin}, kLogoSize, {0.5f, 1.0f}));
  view.logo->SetPreserveAspect(true);
  view.logoResources = art.logoResources;
  bindings.Add(QuietButton(*view.logo), &MainScreenEvents::OnSolitaireLogoButtonClick,
               "MainScreenEvents::OnSolitaireLogoButtonClick");

  // The bottom part.
  engine::GameObject& bottom = kit.Element(parent, "BottomButtons", UiRect::Row(0.0f, 0.0f, 0.0f));
  bottom.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.0f});
  view.bottomButtons = bottom.GetComponent<engine::RectTransform>();
  engine::Image& makerLogo = kit.Fill(bottom.GetTransform(), "MakerLogo", UiColors::White,
                                      UiRect::At({0.5f, 0.0f}, {0.0f, kBottomMargin}, kMakerLogoSize, {0.5f, 0.0f}));
  makerLogo.SetSprite(engine::SpriteLibrary::Load(art.makerLogo));
  makerLogo.SetPreserveAspect(true);
  bindings.Add(QuietButton(makerLogo), &MainScreenEvents::OnTolvanaLogoButtonClick,
               "MainScreenEvents::OnTolvanaLogoButtonClick");
  kit.EnsureTouchTarget(makerLogo.Owner());
  const float roundY = kBottomMargin + kMakerLogoSize.y + kRoundButtonGap + kRoundButtonSize.y * 0.5f;
  struct Round {
    const char* name;
    UiSprite icon;
    void (MainScreenEvents::*handler)();
    const char* handlerName;
  };
  const Round rounds[] = {
      {"ConfigButton", UiSprite::IconSettings, &MainScreenEvents::OnConfigButtonClick, "MainScreenEvents::OnConfigButtonClick"},
      {"StatsButton", UiSprite::IconStats, &MainScreenEvents::OnStatsButtonClick, "MainScreenEvents::OnStatsButtonClick"},
      {"ShareButton", UiSprite::IconShare, &MainScreenEvents::OnShareButtonClick, "MainScreenEvents::OnShareButtonClick"},
  };
  for (int i = 0; i < 3; ++i) {
    const Round& round = rounds[i];
    ui::UiButton button =
        kit.Button(bottom.GetTransform(), round.name, {.look = UiButtonLook::Round, .icon = round.icon},
                   kit.Place(UiRect::At({0.5f, 0.0f}, {kRoundButtonSpacing * float(i - 1), roundY}, kRoundButtonSize)));
    bindings.Add(button.button, round.handler, round.handlerName);
  }
  const float bottomTop = roundY + kRoundButtonSize.y * 0.5f;

  // The middle part, centred between the logo and the round buttons.
  const bool moreGames = ProjectConfiguration::GameFlavor().HasStoreReference;
  const float middleHeight =
      kCardSize.y + kCardToPlay + kPlaySize.y + (moreGames ? kPlayToMoreGames + kMoreGamesSize.y : 0.0f);
  const float logoBottom = kTopMargin + kLogoSize.y;
  engine::GameObject& middle = kit.Element(
      parent, "Options", UiRect::At({0.5f, 0.5f}, {0.0f, (bottomTop - logoBottom) * 0.5f}, {kCardSize.x, middleHeight}));
  engine::Transform& block = middle.GetTransform();
  float y = middleHeight * 0.5f;

  engine::Image& card = kit.Picture(block, "Card", UiSprite::RoundButton,
                                    UiRect::At({0.5f, 0.5f}, {0.0f, y - kCardSize.y * 0.5f}, kCardSize));
  card.SetColor({1.0f, 1.0f, 1.0f, 0.9f});
  DrawModeParts drawMode = DrawModeChoice(kit, card.GetTransform(), bindings);
  view.drawModeSelector = drawMode.selector;
  view.drawOneModeText = drawMode.drawOne;
  view.drawThreeModeText = drawMode.drawThree;
  kit.Picture(card.GetTransform(), "VegasIcon", UiSprite::IconVegas,
              kit.Place(UiRect::At({0.5f, 0.5f}, {-350.0f, -95.0f}, {72.0f, 72.0f})));
  view.vegasModeText = &kit.Label(card.GetTransform(), "VegasModeText",
                                  {.role = UiTextRole::Label, .color = UiColors::White, .align = UiAlign::Start},
                                  kit.Place(UiRect::At({0.5f, 0.5f}, {-40.0f, -95.0f}, {520.0f, 100.0f})));
  view.vegasToggle = &ControlFactory::Toggle(kit, card.GetTransform(), "VegasToggle",
                                             kit.Place(UiRect::At({0.5f, 0.5f}, {320.0f, -95.0f}, {})));
  y -= kCardSize.y + kCardToPlay;

  ui::UiButton play = kit.Button(block, "PlayButton", {.look = UiButtonLook::Play},
                                 UiRect::At({0.5f, 0.5f}, {0.0f, y - kPlaySize.y * 0.5f}, kPlaySize));
  bindings.Add(play.button, &MainScreenEvents::OnSingleplayerButtonClick, "MainScreenEvents::OnSingleplayerButtonClick");
  view.singleplayerButtonText = play.label;
  view.singlePlayerButton = play.button.Owner().GetComponent<engine::RectTransform>();
  y -= kPlaySize.y + kPlayToMoreGames;

  ui::UiButton more = kit.Button(block, "MoreGamesButton", {.look = UiButtonLook::Wide, .icon = UiSprite::IconMoreGames},
                                 UiRect::At({0.5f, 0.5f}, {0.0f, y - kMoreGamesSize.y * 0.5f}, kMoreGamesSize));
  bindings.Add(more.button, &MainScreenEvents::OnMoreGamesButtonClick, "MainScreenEvents::OnMoreGamesButtonClick");
  view.moreGamesButton = &more.button;
  view.moreGamesButtonText = more.label;

  screen.AddComponent<MainScreenViewHandler>(std::move(view));
  auto& events = screen.AddComponent<MainScreenEvents>(root.Navigator(), root.Popups(), gameScreenEvents, std::move(services));
  bindings.BindTo(events);
  return events;
}

}  // namespace klondike
