#include "screens/stats/StatsScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenRoot.h"
#include "screens/stats/StatsScreenViewHandler.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using ui::UiAlign;
using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {

// Canvas units. The panel is narrower than the narrowest phone (about 1010
// units at 9:21) and shorter than a 3:4 tablet's height (about 1790).
constexpr glm::vec2 kPanelSize{940.0f, 1560.0f};
constexpr float kHeaderHeight = 170.0f;
constexpr glm::vec2 kCloseSize{104.0f, 112.0f};
constexpr float kRowsTop = kHeaderHeight + 36.0f;
constexpr float kRowHeight = 118.0f;
constexpr float kRowInset = 56.0f;
constexpr float kValueWidth = 300.0f;
constexpr glm::vec2 kResetSize{640.0f, 140.0f};
constexpr float kResetBottom = 60.0f;

const glm::vec4 kRowShade{0.145f, 0.188f, 0.278f, 0.06f};

struct Row {
  const char* name;
  engine::Text* StatsScreenTexts::*label;
  engine::Text* StatsScreenTexts::*value;
};

constexpr Row kRows[] = {
    {"Victories", &StatsScreenTexts::victoriesLabel, &StatsScreenTexts::victories},
    {"BestTime", &StatsScreenTexts::bestTimeLabel, &StatsScreenTexts::bestTime},
    {"TotalTime", &StatsScreenTexts::TotalTimeLabel, &StatsScreenTexts::TotalTime},
    {"AverageTime", &StatsScreenTexts::averageTimeLabel, &StatsScreenTexts::averageTime},
    {"FewestMovements", &StatsScreenTexts::fewestMovementsLabel, &StatsScreenTexts::fewestMovements},
    {"VictoriesWithoutUndo", &StatsScreenTexts::victoriesWithoutUndoLabel, &StatsScreenTexts::victoriesWithoutUndo},
    {"VictoriesWithoutMagicWand", &StatsScreenTexts::victoriesWithoutMagicWandLabel,
     &StatsScreenTexts::victoriesWithoutMagicWand},
    {"VictoriesWithoutTip", &StatsScreenTexts::victoriesWithoutTipLabel, &StatsScreenTexts::victoriesWithoutTip},
    {"BestScore", &StatsScreenTexts::bestScoreLabel, &StatsScreenTexts::bestScore},
};

}  // namespace

StatsScreenEvents& StatsScreenBuilder::Build(ScreenRoot& root) {
  ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::STATS);
  engine::Transform& parent = screen.GetTransform();
  StatsScreenTexts texts;

  kit.Fill(parent, "Shade", UiColors::Shade, UiRect::Stretch()).SetRaycastTarget(true);
  engine::Image& panelImage = kit.Picture(parent, "Panel", UiSprite::ScreenPanel, UiRect::At({0.5f, 0.5f}, {}, kPanelSize));
  panelImage.SetRaycastTarget(true);
  engine::Transform& panel = panelImage.GetTransform();

  texts.statsTitle = &kit.Label(panel, "StatsTitle", {.role = UiTextRole::Title, .color = UiColors::White},
                                UiRect::At({0.5f, 1.0f}, {0.0f, -kHeaderHeight * 0.5f - 4.0f}, {kPanelSize.x - 320.0f, 110.0f}));
  ui::UiButton close = kit.Button(panel, CLOSE_BUTTON, {.look = UiButtonLook::Close},
                                  kit.Place(UiRect::At({1.0f, 1.0f}, {-96.0f, -kHeaderHeight * 0.5f - 4.0f}, kCloseSize)));

  const float rowWidth = kPanelSize.x - 2.0f * kRowInset;
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    const float centreY = -kRowsTop - kRowHeight * (float(i) + 0.5f);
    engine::GameObject& line =
        kit.Element(panel, std::string(row.name) + "Row", UiRect::At({0.5f, 1.0f}, {0.0f, centreY}, {rowWidth, kRowHeight}));
    if (i % 2 == 0) kit.Fill(line.GetTransform(), "Shade", kRowShade, UiRect::Stretch());
    texts.*row.label = &kit.Label(line.GetTransform(), std::string(row.name) + "Label",
                                  {.role = UiTextRole::Label, .color = UiColors::InkSoft, .align = UiAlign::Start, .wrap = true},
                                  kit.Place(UiRect::Stretch(28.0f, 8.0f, kValueWidth + 28.0f, 8.0f)));
    texts.*row.value = &kit.Label(line.GetTransform(), row.name,
                                  {.role = UiTextRole::Title, .color = UiColors::Ink, .align = UiAlign::End},
                                  kit.Place(UiRect::At({1.0f, 0.5f}, {-28.0f - kValueWidth * 0.5f, 0.0f}, {kValueWidth, kRowHeight - 20.0f})));
  }

  ui::UiButton reset = kit.Button(panel, RESET_BUTTON, {.look = UiButtonLook::Warning},
                                  UiRect::At({0.5f, 0.0f}, {0.0f, kResetBottom + kResetSize.y * 0.5f}, kResetSize));
  texts.resetStatsLabel = reset.label;

  screen.AddComponent<StatsScreenViewHandler>(texts);
  auto& events = screen.AddComponent<StatsScreenEvents>(root.Navigator(), root.Popups());
  const auto handle = events.WeakSelf<StatsScreenEvents>();
  close.button.SetClickAction(
      [handle] {
        if (auto alive = handle.lock()) alive->OnCloseButtonClick();
      },
      "StatsScreenEvents::OnCloseButtonClick");
  reset.button.SetClickAction(
      [handle] {
        if (auto alive = handle.lock()) alive->OnResetStatsButtonClick();
      },
      "StatsScreenEvents::OnResetStatsButtonClick");
  return events;
}

}  // namespace klondike
