/*
 * Puts the game screen's object tree together from the kit's elements, gathering pointers to its
 * parts in `view`, and then adds the components that work on them. The order of creation matters,
 * because later siblings lie over earlier ones: the panel follows the banner strip and the
 * balloons come last. The view handler is added before the events component, which takes a
 * reference to it, and the buttons are bound at the end, when the component they call exists.
 */
#include "screens/game/GameScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ScreenRoot.h"
#include "screens/game/GameScoreAnimation.h"
#include "screens/game/GameScreenViewHandler.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiTextRole;

namespace {

// Canvas units of the 1080 x 2220 reference. The top bar fits in the strip
// the table leaves above its top row on every shape (about 170 units at 3:4);
// its columns and the panel's slots fit the narrowest canvas (1013 units at 9:21).
constexpr float kTopBarHeight = 150.0f;
// Columns 280 wide at -340, 0 and 340 reach from -480 to 480: 960 units, within the narrowest
// canvas of 1013.
constexpr float kCellSpacing = 340.0f;
constexpr glm::vec2 kCellSize{280.0f, kTopBarHeight};
constexpr glm::vec2 kValueSize{270.0f, 76.0f};
// Measured from the cell's centre: the value covers -14 to 62 and the caption -63 to -17, which
// leaves 3 units between them. A taller value or caption needs new offsets.
constexpr float kValueY = 24.0f;
constexpr glm::vec2 kCaptionSize{270.0f, 46.0f};
constexpr float kCaptionY = -40.0f;
constexpr int kValueTextSize = 60;
constexpr int kCaptionTextSize = 36;
// Wider than the score's cell of 280, so the light spreads 40 units past it on each side.
constexpr glm::vec2 kScoreGlowSize{360.0f, 140.0f};

constexpr float kPanelHeight = 230.0f;
// Slots at -1.5, -0.5, 0.5 and 1.5 spacings stand at -405, -135, 135 and 405. With tools 190 wide
// the row reaches 500 to each side, 1000 units in all, so there is little room left for wider
// spacing.
constexpr float kSlotSpacing = 270.0f;
constexpr glm::vec2 kToolSize{190.0f, 190.0f};
constexpr glm::vec2 kToolIconSize{112.0f, 112.0f};
constexpr glm::vec2 kBadgeSize{62.0f, 62.0f};
// From the tool's centre, which puts the badge at 25 to 87 across and 23 to 85 up: the upper right
// corner, still inside the tool's half size of 95.
constexpr glm::vec2 kBadgeOffset{56.0f, 54.0f};
constexpr glm::vec2 kMenuBackgroundSize{150.0f, 150.0f};
constexpr glm::vec2 kMenuIconSize{84.0f, 84.0f};
constexpr glm::vec2 kAutoCompleteSize{560.0f, 150.0f};
constexpr glm::vec2 kAutoCompleteIconSize{100.0f, 100.0f};

constexpr float kBannerHeight = 150.0f;
constexpr glm::vec4 kBannerColor{0.07f, 0.09f, 0.13f, 1.0f};
constexpr glm::vec4 kCaptionColor{0.80f, 0.85f, 0.90f, 1.0f};

// The HUD's own pictures, with the borders that keep their rounded corners whole.
struct HudPicture {
  const char* path;
  glm::vec4 border{0.0f};  // left, bottom, right, top
};
constexpr HudPicture kTopShade{"Sprites/UI/HUD/top_shade"};
// The only picture here with a border: it is pulled across the panel's full width, and the 64
// units at the left, right and top stay out of the stretching.
constexpr HudPicture kToolsBackground{"Sprites/UI/HUD/tools_background", {64.0f, 8.0f, 64.0f, 64.0f}};
constexpr HudPicture kMenuBackground{"Sprites/UI/HUD/menu_background"};
constexpr HudPicture kMenuIcon{"Sprites/UI/HUD/menu"};
constexpr HudPicture kTipIcon{"Sprites/UI/HUD/tip"};
constexpr HudPicture kMagicWandIcon{"Sprites/UI/HUD/magic_wand"};
constexpr HudPicture kUndoIcon{"Sprites/UI/HUD/undo"};
constexpr HudPicture kAutoCompleteIcon{"Sprites/UI/HUD/auto_complete"};
constexpr HudPicture kBadge{"Sprites/UI/HUD/badge"};
constexpr HudPicture kScoreGlow{"Sprites/UI/HUD/score_glow"};

// Adds a picture under `parent`, tinted white so that it keeps its own colours. The border decides
// how it fills `rect`: with one, it is sliced and only its middle stretches; without one, it keeps
// its proportions and may leave part of the rect empty. A caller that wants a borderless picture
// to fill the rect switches that off afterwards.
engine::Image& Picture(ui::UiKit& kit, engine::Transform& parent, std::string name, const HudPicture& picture,
                       const UiRect& rect) {
  engine::Image& image = kit.Fill(parent, std::move(name), UiColors::White, rect);
  image.SetSprite(engine::SpriteLibrary::Load(picture.path, {.border = picture.border}));
  if (picture.border != glm::vec4(0.0f)) {
    image.SetType(engine::ImageType::Sliced);
  } else {
    image.SetPreserveAspect(true);
  }
  return image;
}

struct Cell {
  engine::Text* value = nullptr;
  engine::Text* caption = nullptr;
};

// One column of the top bar: a number over its caption.
Cell TopCell(ui::UiKit& kit, engine::Transform& bar, const std::string& name, float x) {
  engine::GameObject& cell = kit.Element(bar, name, kit.Place(UiRect::At({0.5f, 0.5f}, {x, 0.0f}, kCellSize)));
  Cell parts;
  // The column's name becomes a prefix: "Timer" gives the objects "TimerText" and
  // "TimerLabelText".
  parts.value = &kit.Label(cell.GetTransform(), name + "Text",
                           {.role = UiTextRole::Title, .color = UiColors::White, .size = kValueTextSize},
                           UiRect::At({0.5f, 0.5f}, {0.0f, kValueY}, kValueSize));
  parts.caption = &kit.Label(cell.GetTransform(), name + "LabelText",
                             {.role = UiTextRole::Caption, .color = kCaptionColor, .size = kCaptionTextSize},
                             UiRect::At({0.5f, 0.5f}, {0.0f, kCaptionY}, kCaptionSize));
  return parts;
}

// Keeps the icon beside its button, since the view handler needs the one and the click binding the
// other.
struct Tool {
  ui::UiButton button;
  engine::Image* icon = nullptr;
};

// A button of the bottom panel: its icon on the panel, dimmed by a press.
Tool PanelButton(ui::UiKit& kit, engine::Transform& parent, const std::string& name, float x, const HudPicture& icon,
                 glm::vec2 iconSize) {
  Tool tool{kit.Button(parent, name, {.look = UiButtonLook::Plain},
                       kit.Place(UiRect::At({0.5f, 0.5f}, {x, 0.0f}, kToolSize)))};
  tool.icon = &Picture(kit, tool.button.button.Owner().GetTransform(), "Icon", icon,
                       UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, iconSize));
  // The press tint goes to the icon, the only picture this function adds; the menu button later
  // points it at its background instead.
  tool.button.button.SetTargetGraphic(tool.icon);
  return tool;
}

}  // namespace

GameScreen GameScreenBuilder::Build(ScreenRoot& root, const GameScreenSettings& settings) {
  ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::GAME);
  engine::Transform& parent = screen.GetTransform();
  // Filled step by step below. Every part has to be in it before the view handler is added, as
  // that is where it is handed over.
  GameScreenViewParts view;

  // The top bar.
  engine::GameObject& bar = kit.Element(parent, "TopBar", {.anchorMin = {0.0f, 1.0f},
                                                           .anchorMax = {1.0f, 1.0f},
                                                           .pivot = {0.5f, 1.0f},
                                                           .size = {0.0f, kTopBarHeight}});
  // The shade has no border, so Picture made it keep its proportions; that is undone here to let
  // it cover the whole bar.
  Picture(kit, bar.GetTransform(), "TopShade", kTopShade, UiRect::Stretch()).SetPreserveAspect(false);
  const Cell movements = TopCell(kit, bar.GetTransform(), "Movements", -kCellSpacing);
  view.movementsText = movements.value;
  view.movementsLabelText = movements.caption;
  const Cell time = TopCell(kit, bar.GetTransform(), "Timer", 0.0f);
  view.timerText = time.value;
  view.timerLabelText = time.caption;
  // An extra cell around the score's column, so that the glow and the numbers share one centre.
  engine::GameObject& scoreCell = kit.Element(
      bar.GetTransform(), "ScoreCell", kit.Place(UiRect::At({0.5f, 0.5f}, {kCellSpacing, 0.0f}, kCellSize)));
  engine::Image& glow = Picture(kit, scoreCell.GetTransform(), "ScoreBright", kScoreGlow,
                                UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, kScoreGlowSize));
  glow.SetPreserveAspect(false);
  // Unlit until a score count fades it in; the picture is there from the start, only transparent.
  glow.SetAlpha(0.0f);
  // At 0 because the outer cell already stands at 340. Made after the glow, so the numbers lie
  // over the light.
  const Cell score = TopCell(kit, scoreCell.GetTransform(), "Score", 0.0f);
  view.scoreText = score.value;
  view.scoreLabelText = score.caption;

  // The advert banner's strip, then the panel that stands on it.
  engine::Image& banner = kit.Fill(parent, "StandardBannerBackground", kBannerColor,
                                   UiRect::Row(0.0f, kBannerHeight * 0.5f, kBannerHeight));
  // Takes touches so that a tap on the strip does not reach a card behind it. The strip starts
  // switched off, and the view handler gets its rect.
  banner.SetRaycastTarget(true);
  banner.Owner().SetActive(false);
  view.standardBannerBackground = banner.Owner().GetComponent<engine::RectTransform>();

  // With the pivot on its lower edge and y at -230, the panel of height 230 lies just under the
  // screen's bottom edge. Raising y to 0 brings it fully into view, and to 150 sets it on top of
  // the banner strip.
  engine::GameObject& panel = kit.Element(parent, "BottomPanel", {.anchorMin = {0.0f, 0.0f},
                                                                   .anchorMax = {1.0f, 0.0f},
                                                                   .pivot = {0.5f, 0.0f},
                                                                   .position = {0.0f, -kPanelHeight},
                                                                   .size = {0.0f, kPanelHeight}});
  view.bottomPanel = panel.GetComponent<engine::RectTransform>();
  view.toolsBackgroundImage = &Picture(kit, panel.GetTransform(), "ToolsBackground", kToolsBackground, UiRect::Stretch());
  // Taps on the panel stay off the cards it covers.
  view.toolsBackgroundImage->SetRaycastTarget(true);
  // A fixed width of 4 x 270 = 1080 around the panel's centre, so the slot offsets do not depend
  // on the canvas width.
  engine::Transform& slots =
      kit.Element(panel.GetTransform(), "Slots", UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, {4.0f * kSlotSpacing, kPanelHeight}))
          .GetTransform();

  Tool menu = PanelButton(kit, slots, "MenuButton", -1.5f * kSlotSpacing, kMenuIcon, kMenuIconSize);
  view.menuImage = menu.icon;
  view.menuBackgroundImage = &Picture(kit, menu.button.button.Owner().GetTransform(), "MenuBackground", kMenuBackground,
                                      UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, kMenuBackgroundSize));
  // Made after the icon, the background would cover it. Taking over the icon's sibling index puts
  // it underneath: if the icon was at 0 and the background at 1, they change places.
  view.menuBackgroundImage->GetTransform().SetSiblingIndex(menu.icon->GetTransform().SiblingIndex());
  menu.button.button.SetTargetGraphic(view.menuBackgroundImage);

  // Stretched over the slots, so the tools use the same offsets as the menu button. The menu stays
  // outside, which lets the three tools be hidden together without it.
  engine::GameObject& tools = kit.Element(slots, "ToolsContainer", UiRect::Stretch());
  view.toolsContainer = &tools;
  Tool tip = PanelButton(kit, tools.GetTransform(), "TipButton", -0.5f * kSlotSpacing, kTipIcon, kToolIconSize);
  Tool wand = PanelButton(kit, tools.GetTransform(), "MagicWandButton", 0.5f * kSlotSpacing, kMagicWandIcon, kToolIconSize);
  Tool undo = PanelButton(kit, tools.GetTransform(), "UndoButton", 1.5f * kSlotSpacing, kUndoIcon, kToolIconSize);
  view.tipButton = &tip.button.button;
  view.tipImage = tip.icon;
  view.magicWandButton = &wand.button.button;
  view.magicWandImage = wand.icon;
  view.undoButton = &undo.button.button;
  view.undoImage = undo.icon;
  // A child of the wand's button, so it moves and hides with it.
  engine::Image& badge = Picture(kit, wand.button.button.Owner().GetTransform(), "RemainingBadge", kBadge,
                                 kit.Place(UiRect::At({0.5f, 0.5f}, kBadgeOffset, kBadgeSize)));
  view.magicWandRemainingQuantity =
      &kit.Label(badge.GetTransform(), "MagicWandRemainingQuantity",
                 {.role = UiTextRole::Caption, .color = UiColors::White, .size = kCaptionTextSize},
                 UiRect::Stretch(4.0f, 4.0f, 4.0f, 4.0f));
  view.magicWandRemainingQuantity->SetBold(true);
  // A starting text only: the match does not exist yet, so there is no count to read here.
  view.magicWandRemainingQuantity->SetText("3");

  // Centred at 135 and 810 wide, it covers -270 to 540, exactly the slots of the three tools, and
  // leaves the menu's slot free.
  engine::GameObject& autoComplete = kit.Element(
      slots, "AutoCompleteContainer", kit.Place(UiRect::At({0.5f, 0.5f}, {0.5f * kSlotSpacing, 0.0f}, {3.0f * kSlotSpacing, kPanelHeight})));
  view.autoCompleteContainer = &autoComplete;
  ui::UiButton autoCompleteButton = kit.Button(autoComplete.GetTransform(), "AutoCompleteButton",
                                               {.look = UiButtonLook::Confirm},
                                               UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, kAutoCompleteSize));
  Picture(kit, autoCompleteButton.button.Owner().GetTransform(), "Icon", kAutoCompleteIcon,
          UiRect::At({0.5f, 0.5f}, {0.0f, 4.0f}, kAutoCompleteIconSize));
  // It shares its space with the tools, so it starts off and the two containers should not be
  // active together.
  autoComplete.SetActive(false);

  // Over everything else.
  engine::GameObject& balloons = kit.Element(parent, "ScoreBalloons", UiRect::Stretch());

  auto& viewHandler = screen.AddComponent<GameScreenViewHandler>(view);
  auto& scoreAnimation = screen.AddComponent<GameScoreAnimation>(balloons.GetTransform(), *view.scoreText, glow);
  auto& events = screen.AddComponent<GameScreenEvents>(root.Navigator(), root.Popups(), root.Sounds(), viewHandler,
                                                       root.Screen(ScreenID::CONFIG), settings.endGameHandOver);
  // The buttons keep only a weak handle, so a click after the events component is gone does
  // nothing.
  const auto handle = events.WeakSelf<GameScreenEvents>();
  // The click action copies the handle and the member pointer, because it outlives this function;
  // only `bind` itself refers to the local handle.
  const auto bind = [&handle](engine::Button& button, void (GameScreenEvents::*handler)(), const char* name) {
    button.SetClickAction(
        [handle, handler] {
          if (auto alive = handle.lock()) ((*alive).*handler)();
        },
        name);
  };
  bind(menu.button.button, &GameScreenEvents::OnMenuButtonClick, "GameScreenEvents::OnMenuButtonClick");
  bind(tip.button.button, &GameScreenEvents::OnTipButtonClick, "GameScreenEvents::OnTipButtonClick");
  bind(wand.button.button, &GameScreenEvents::OnMagicWandButtonClick, "GameScreenEvents::OnMagicWandButtonClick");
  bind(undo.button.button, &GameScreenEvents::OnUndoButtonClick, "GameScreenEvents::OnUndoButtonClick");
  bind(autoCompleteButton.button, &GameScreenEvents::OnAutoCompleteButtonClick,
       "GameScreenEvents::OnAutoCompleteButtonClick");
  // The pointers do not own anything: the three components belong to the screen's object and live
  // as long as it does.
  return {.events = &events, .view = &viewHandler, .scoreAnimation = &scoreAnimation};
}

}  // namespace klondike
