#include "screens/endgame/EndGameScreenBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenRoot.h"
#include "screens/endgame/EndGameScreenAnimations.h"
#include "screens/endgame/EndGameScreenViewHandler.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using ui::UiAlign;
using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {

// Canvas units, from the panel's top edge down. The panel is narrower than
// the narrowest phone (about 1010 units at 9:21) and shorter than a 3:4
// tablet's height (about 1790).
constexpr glm::vec2 kPanelSize{900.0f, 1500.0f};
constexpr float kPanelLift = 30.0f;
constexpr float kHeaderHeight = 190.0f;
constexpr glm::vec2 kRibbonSize{980.0f, 207.0f};
constexpr float kTableTop = kHeaderHeight + 30.0f;
constexpr float kColumnTitleHeight = 110.0f;
constexpr float kRowHeight = 105.0f;
constexpr int kRows = 3;
constexpr float kTableBottom = kTableTop + kColumnTitleHeight + kRowHeight * kRows;
// The three columns, as x of their centres and their widths.
constexpr float kLabelX = -250.0f, kLabelWidth = 320.0f;
constexpr float kBestX = 50.0f, kBestWidth = 240.0f;
constexpr float kCurrentX = 292.0f, kCurrentWidth = 236.0f;
constexpr float kRecordTop = kTableBottom + 14.0f;
constexpr float kRecordHeight = 150.0f;
constexpr float kBonusTop = kRecordTop + kRecordHeight + 14.0f;
constexpr glm::vec2 kBonusSize{780.0f, 270.0f};
constexpr glm::vec2 kNewGameSize{760.0f, 150.0f};
constexpr glm::vec2 kSmallButtonSize{370.0f, 150.0f};
constexpr float kBottomMargin = 50.0f;
constexpr float kButtonGap = 24.0f;
// Between the rows of buttons: room for their touch areas, which grow to
// 9 mm (up to about 185 units on a dense small phone).
constexpr float kButtonRowGap = 48.0f;

const glm::vec4 kCurrentColumn{0.141f, 0.631f, 0.282f, 0.12f};
const glm::vec4 kRule{0.145f, 0.188f, 0.278f, 0.12f};
const glm::vec4 kBonusBox{1.0f, 0.784f, 0.227f, 0.18f};
const glm::vec4 kRecordInk{0.722f, 0.141f, 0.227f, 1.0f};

constexpr const char* kRibbonPicture = "Sprites/UI/EndGame/ribbon";
constexpr const char* kNewRecordPicture = "Sprites/UI/EndGame/new_record";

// A rectangle of the panel: its middle at x from the panel's centre, its top
// `top` units below the panel's top edge.
UiRect FromTop(float x, float top, glm::vec2 size) {
  return UiRect::At({0.5f, 1.0f}, {x, -top - size.y * 0.5f}, size);
}

engine::Image& PictureFile(ui::UiKit& kit, engine::Transform& parent, std::string name, const char* path,
                           const UiRect& rect) {
  engine::Image& image = kit.Fill(parent, std::move(name), UiColors::White, rect);
  image.SetSprite(engine::SpriteLibrary::Load(path));
  image.SetPreserveAspect(true);
  return image;
}

struct Results {
  engine::Text* label;
  engine::Text* best;
  engine::Text* current;
};

Results ResultRow(ui::UiKit& kit, engine::Transform& panel, const char* name, int row) {
  const float top = kTableTop + kColumnTitleHeight + kRowHeight * float(row);
  kit.Fill(panel, std::string(name) + "Rule", kRule, FromTop(0.0f, top, {kPanelSize.x - 120.0f, 3.0f}));
  const glm::vec2 cell{0.0f, kRowHeight - 16.0f};
  Results results{};
  results.label = &kit.Label(panel, std::string(name) + "Label",
                             {.role = UiTextRole::Label, .color = UiColors::InkSoft, .align = UiAlign::Start},
                             kit.Place(FromTop(kLabelX, top + 8.0f, {kLabelWidth, cell.y})));
  results.best = &kit.Label(panel, std::string("BestGame") + name + "Text", {.role = UiTextRole::Title, .color = UiColors::InkSoft},
                            kit.Place(FromTop(kBestX, top + 8.0f, {kBestWidth - 20.0f, cell.y})));
  results.current = &kit.Label(panel, std::string("CurrentGame") + name + "Text", {.role = UiTextRole::Title, .color = UiColors::Ink},
                               kit.Place(FromTop(kCurrentX, top + 8.0f, {kCurrentWidth - 20.0f, cell.y})));
  return results;
}

}  // namespace

EndGameScreenEvents& EndGameScreenBuilder::Build(ScreenRoot& root) {
  ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::END_GAME);
  engine::Transform& parent = screen.GetTransform();
  EndGameScreenTexts texts;

  // The finished table stays in view, dimmed; no touch reaches it.
  kit.Fill(parent, "Shade", UiColors::Shade, UiRect::Stretch()).SetRaycastTarget(true);
  engine::Image& panelImage =
      kit.Picture(parent, "Panel", UiSprite::EndGamePanel, UiRect::At({0.5f, 0.5f}, {0.0f, kPanelLift}, kPanelSize));
  panelImage.SetRaycastTarget(true);
  engine::Transform& panel = panelImage.GetTransform();

  engine::Image& ribbon = PictureFile(kit, panel, "Ribbon", kRibbonPicture,
                                      FromTop(0.0f, (kHeaderHeight - kRibbonSize.y) * 0.5f, kRibbonSize));
  texts.youWinLabel = &kit.Label(ribbon.GetTransform(), "YouWinLabel", {.role = UiTextRole::Display, .color = UiColors::White},
                                 UiRect::At({0.5f, 0.5f}, {0.0f, 6.0f}, {700.0f, 110.0f}));

  // The results: this game's column is lit.
  const float tableHeight = kTableBottom - kTableTop;
  kit.Fill(panel, "CurrentGameColumn", kCurrentColumn,
           kit.Place(FromTop(kCurrentX, kTableTop, {kCurrentWidth, tableHeight + 8.0f})));
  texts.bestGameLabel = &kit.Label(panel, "BestGameLabel",
                                   {.role = UiTextRole::Caption, .color = UiColors::InkSoft, .wrap = true},
                                   kit.Place(FromTop(kBestX, kTableTop + 6.0f, {kBestWidth - 16.0f, kColumnTitleHeight - 12.0f})));
  texts.currentGameLabel = &kit.Label(panel, "CurrentGameLabel",
                                      {.role = UiTextRole::Caption, .color = UiColors::Ink, .wrap = true},
                                      kit.Place(FromTop(kCurrentX, kTableTop + 6.0f, {kCurrentWidth - 16.0f, kColumnTitleHeight - 12.0f})));
  const Results movements = ResultRow(kit, panel, "Movements", 0);
  const Results time = ResultRow(kit, panel, "Time", 1);
  const Results score = ResultRow(kit, panel, "Score", 2);
  texts.movementsLabel = movements.label;
  texts.bestGameMovementsText = movements.best;
  texts.currentGameMovementsText = movements.current;
  texts.timeLabel = time.label;
  texts.bestGameTimeText = time.best;
  texts.currentGameTimeText = time.current;
  texts.scoreLabel = score.label;
  texts.bestGameScoreText = score.best;
  texts.currentGameScoreText = score.current;

  // The new-record mark: a seal and its words, stamped in by the screen's animator.
  engine::GameObject& mark = kit.Element(panel, NEW_RECORD_MARK, FromTop(0.0f, kRecordTop, {kPanelSize.x - 120.0f, kRecordHeight}));
  mark.AddComponent<engine::CanvasGroup>();
  mark.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, kit.RightToLeft() ? 3.0f : -3.0f});
  PictureFile(kit, mark.GetTransform(), "Seal", kNewRecordPicture,
              kit.Place(UiRect::At({0.0f, 0.5f}, {80.0f, 4.0f}, {kRecordHeight + 10.0f, kRecordHeight + 10.0f})));
  texts.newRecordText = &kit.Label(mark.GetTransform(), "NewRecordText",
                                   {.role = UiTextRole::Display, .color = kRecordInk, .align = UiAlign::Start, .size = 72},
                                   kit.Place(UiRect::Stretch(180.0f, 10.0f, 10.0f, 10.0f)));
  mark.SetActive(false);

  // The time bonus.
  engine::Image& bonus = kit.Fill(panel, "Bonus", kBonusBox, FromTop(0.0f, kBonusTop, kBonusSize));
  engine::Image& bonusRibbon = PictureFile(kit, bonus.GetTransform(), "BonusRibbon", kRibbonPicture,
                                           UiRect::At({0.5f, 1.0f}, {0.0f, -36.0f}, {470.0f, 99.0f}));
  texts.bonusRibbonText = &kit.Label(bonusRibbon.GetTransform(), "BonusRibbonText",
                                     {.role = UiTextRole::Button, .color = UiColors::White},
                                     UiRect::At({0.5f, 0.5f}, {0.0f, 3.0f}, {330.0f, 56.0f}));
  texts.bonusMessage = &kit.Label(bonus.GetTransform(), "BonusMessage",
                                  {.role = UiTextRole::Label, .color = UiColors::InkSoft},
                                  UiRect::At({0.5f, 1.0f}, {0.0f, -115.0f}, {700.0f, 56.0f}));
  // The points and their unit meet in the middle: "400 pts".
  texts.bonusScore = &kit.Label(bonus.GetTransform(), "BonusScore",
                                {.role = UiTextRole::Display, .color = UiColors::Ink, .align = UiAlign::End},
                                kit.Place(UiRect::At({0.5f, 0.0f}, {-150.0f, 66.0f}, {300.0f, 96.0f})));
  texts.bonusScoreLabel = &kit.Label(bonus.GetTransform(), "BonusScoreLabel",
                                     {.role = UiTextRole::Label, .color = UiColors::InkSoft, .align = UiAlign::Start},
                                     kit.Place(UiRect::At({0.5f, 0.0f}, {170.0f, 60.0f}, {320.0f, 80.0f})));

  // The buttons, from the bottom up.
  const float smallY = kBottomMargin + kSmallButtonSize.y * 0.5f;
  ui::UiButton restart = kit.Button(panel, RESTART_BUTTON, {.look = UiButtonLook::Deny},
                                    kit.Place(UiRect::At({0.5f, 0.0f}, {-(kSmallButtonSize.x + kButtonGap) * 0.5f, smallY}, kSmallButtonSize)));
  ui::UiButton exit = kit.Button(panel, EXIT_BUTTON, {.look = UiButtonLook::Warning},
                                 kit.Place(UiRect::At({0.5f, 0.0f}, {(kSmallButtonSize.x + kButtonGap) * 0.5f, smallY}, kSmallButtonSize)));
  const float newGameY = kBottomMargin + kSmallButtonSize.y + kButtonRowGap + kNewGameSize.y * 0.5f;
  ui::UiButton newGame =
      kit.Button(panel, NEW_GAME_BUTTON, {.look = UiButtonLook::Confirm}, UiRect::At({0.5f, 0.0f}, {0.0f, newGameY}, kNewGameSize));

  texts.exitButtonText = exit.label;
  texts.restartButtonText = restart.label;
  texts.newGameButtonText = newGame.label;

  // The mark's animator plays on unscaled time, as the screens' own does.
  screen.AddComponent<engine::Animator>(EndGameScreenAnimations::Controller(mark),
                                        engine::AnimatorSettings{.updateMode = engine::AnimatorUpdateMode::UnscaledTime});
  screen.AddComponent<EndGameScreenAnimations>();
  screen.AddComponent<EndGameScreenViewHandler>(texts);
  auto& events = screen.AddComponent<EndGameScreenEvents>(root.Navigator(), root.Popups());
  const auto handle = events.WeakSelf<EndGameScreenEvents>();
  const auto bind = [&handle](ui::UiButton& button, void (EndGameScreenEvents::*click)(), const char* name) {
    button.button.SetClickAction(
        [handle, click] {
          if (auto alive = handle.lock()) ((*alive).*click)();
        },
        name);
  };
  bind(exit, &EndGameScreenEvents::OnExitGameButtonClick, "EndGameScreenEvents::OnExitGameButtonClick");
  bind(restart, &EndGameScreenEvents::OnRestartGameButtonClick, "EndGameScreenEvents::OnRestartGameButtonClick");
  bind(newGame, &EndGameScreenEvents::OnNewGameButtonClick, "EndGameScreenEvents::OnNewGameButtonClick");
  return events;
}

}  // namespace klondike
