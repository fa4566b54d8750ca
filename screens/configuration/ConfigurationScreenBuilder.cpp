#include "screens/configuration/ConfigurationScreenBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/IMatchActions.h"
#include "screens/ScreenRoot.h"
#include "screens/configuration/ConfigurationHelpSectionViewHandler.h"
#include "screens/configuration/ConfigurationInfoSectionViewHandler.h"
#include "screens/configuration/ConfigurationReviewSectionViewHandler.h"
#include "screens/configuration/ConfigurationScreenViewHandler.h"
#include "screens/configuration/ConfigurationSettingsSectionViewHandler.h"
#include "screens/configuration/ConfigurationVersionSectionViewHandler.h"
#include "screens/configuration/MatchActionsView.h"
#include "screens/configuration/VisualConfigurationView.h"
#include "screens/configuration/VisualPreviewer.h"
#include "screens/controls/ControlFactory.h"
#include "screens/controls/CustomToggle.h"
#include "screens/controls/UISelector.h"
#include "screens/ui/UiKit.h"
#include "settings/BackgroundStyle.h"
#include "settings/CardBackStyle.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ThemeStyles.h"

namespace klondike {

using ui::UiAlign;
using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {

// Canvas units. The panel's dark header is the top 190 units of its picture.
constexpr float kPanelSide = 24.0f;
constexpr float kPanelTop = 56.0f;
constexpr float kPanelBottom = 32.0f;
constexpr float kHeaderHeight = 190.0f;
constexpr float kListInset = 44.0f;  // the list's sides inside the panel
constexpr float kListWidth = 900.0f;  // at build time; the layout gives the real width
constexpr float kSectionHeaderHeight = 110.0f;
constexpr float kRowHeight = 150.0f;  // grown to the kit's touch size on denser screens
constexpr float kSwitchEnd = 90.0f;    // the switch's middle from the row's end
constexpr glm::vec2 kMatchActionSize{300.0f, 150.0f};
constexpr float kTabHeight = 150.0f;
constexpr float kPreviewHeight = 420.0f;
constexpr glm::vec2 kPreviewCard{150.0f, 210.0f};
constexpr int kOptionColumns = 4;
constexpr glm::vec2 kOptionPitch{210.0f, 282.0f};
constexpr glm::vec2 kOptionSize{180.0f, 264.0f};  // the frame; the picture sits inside
constexpr glm::vec2 kOptionPicture{156.0f, 234.0f};

const glm::vec4 kSeparator{0.145f, 0.188f, 0.278f, 0.12f};

// A control's height: the layout's, or the finger's 9 mm where that is more.
float Reachable(ui::UiKit& kit, float height) { return std::max(height, std::ceil(kit.MinTouchSize())); }

float MatchActionsHeight(ui::UiKit& kit) { return Reachable(kit, kMatchActionSize.y) + 60.0f; }

// Controls are made before the screen's events component exists; they are
// bound to it once it does.
class Bindings {
 public:
  void Add(engine::Button& button, std::function<void(ConfigurationScreenEvents&)> call, std::string name) {
    entries_.push_back({&button, std::move(call), std::move(name)});
  }
  void BindTo(ConfigurationScreenEvents& events) {
    const auto handle = events.WeakSelf<ConfigurationScreenEvents>();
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
    std::function<void(ConfigurationScreenEvents&)> call;
    std::string name;
  };
  std::vector<Entry> entries_;
};

// A block of the list that stacks its rows from the top and is as tall as they are.
// Rows keep a hair's breadth apart, so that no two controls share an edge.
engine::GameObject& Stack(ui::UiKit& kit, engine::Transform& parent, std::string name, float spacing = 4.0f) {
  engine::GameObject& object = kit.Element(parent, std::move(name), UiRect::At({0.5f, 1.0f}, {}, {kListWidth, 10.0f}));
  auto& layout = object.AddComponent<engine::VerticalLayoutGroup>();
  layout.SetSpacing(spacing);
  object.AddComponent<engine::ContentSizeFitter>();
  return object;
}

engine::GameObject& Row(ui::UiKit& kit, engine::Transform& parent, std::string name, float height) {
  return kit.Element(parent, std::move(name), UiRect::At({0.5f, 1.0f}, {}, {kListWidth, height}));
}

engine::Text& SectionHeader(ui::UiKit& kit, engine::Transform& section) {
  engine::GameObject& row = Row(kit, section, "Header", kSectionHeaderHeight);
  return kit.Label(row.GetTransform(), "HeaderText",
                   {.role = UiTextRole::Title, .color = UiColors::InkSoft, .align = UiAlign::Start, .size = 44},
                   kit.Place(UiRect::Stretch(0.0f, 10.0f, 0.0f, 20.0f)));
}

void Separator(ui::UiKit& kit, engine::GameObject& row) {
  kit.Fill(row.GetTransform(), "Separator", kSeparator, UiRect::Row(0.0f, 1.0f, 2.0f));
}

engine::Text& RowLabel(ui::UiKit& kit, engine::GameObject& row, float endInset) {
  return kit.Label(row.GetTransform(), "Label", {.role = UiTextRole::Label, .color = UiColors::Ink, .align = UiAlign::Start},
                   kit.Place(UiRect::Stretch(0.0f, 20.0f, endInset, 20.0f)));
}

struct SwitchRow {
  engine::Text* label;
  CustomToggle* toggle;
};

SwitchRow Switch(ui::UiKit& kit, engine::Transform& section, const std::string& name) {
  engine::GameObject& row = Row(kit, section, name + "Row", Reachable(kit, kRowHeight));
  Separator(kit, row);
  engine::Text& label = RowLabel(kit, row, kSwitchEnd * 2.0f + 20.0f);
  CustomToggle& toggle =
      ControlFactory::Toggle(kit, row.GetTransform(), name + "Toggle", kit.Place(UiRect::At({1.0f, 0.5f}, {-kSwitchEnd, 0.0f}, {})));
  return {&label, &toggle};
}

// A whole row that is one button, its text at the start.
engine::Text& LinkRow(ui::UiKit& kit, engine::Transform& section, const std::string& name, Bindings& bindings,
                      void (ConfigurationScreenEvents::*handler)(), const char* handlerName,
                      engine::GameObject** rowOut = nullptr) {
  ui::UiButton button = kit.Button(section, name, {.look = UiButtonLook::Plain},
                                   UiRect::At({0.5f, 1.0f}, {}, {kListWidth, Reachable(kit, kRowHeight)}));
  bindings.Add(button.button, [handler](ConfigurationScreenEvents& events) { (events.*handler)(); }, handlerName);
  Separator(kit, button.button.Owner());
  button.label->SetColor(UiColors::Ink);
  button.label->SetAlignment(kit.RightToLeft() ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
  UiRect::Stretch(0.0f, 20.0f, 0.0f, 20.0f).ApplyTo(*button.label->Owner().GetComponent<engine::RectTransform>());
  if (rowOut) *rowOut = &button.button.Owner();
  return *button.label;
}

// --- the theme choice ---

struct OptionList {
  UISelector* selector;
  std::vector<engine::Image*> pictures;
};

// A grid of option buttons: a frame that marks the chosen one, the picture inside.
OptionList Options(ui::UiKit& kit, engine::Transform& parent, const std::string& name, int count, Bindings& bindings,
                   void (ConfigurationScreenEvents::*handler)(int), const char* handlerName) {
  const int rows = (count + kOptionColumns - 1) / kOptionColumns;
  const glm::vec2 size{Reachable(kit, kOptionSize.x), kOptionSize.y};
  const glm::vec2 pitch{size.x + kOptionPitch.x - kOptionSize.x, kOptionPitch.y};
  engine::GameObject& list = Row(kit, parent, name, pitch.y * float(rows));
  OptionList options{nullptr, {}};
  for (int i = 0; i < count; ++i) {
    const int column = i % kOptionColumns;
    const int row = i / kOptionColumns;
    const glm::vec2 at{(float(column) - (kOptionColumns - 1) * 0.5f) * pitch.x, -(float(row) + 0.5f) * pitch.y};
    engine::GameObject& option =
        kit.Element(list.GetTransform(), name + std::to_string(i), kit.Place(UiRect::At({0.5f, 1.0f}, at, size)));
    // The first picture below a selector's button is its marker.
    engine::Image& frame = kit.Picture(option.GetTransform(), "Selected", UiSprite::SelectorFrame, UiRect::Stretch());
    frame.SetAlpha(0.0f);
    engine::Image& picture = kit.Fill(option.GetTransform(), "Picture", UiColors::White,
                                      UiRect::At({0.5f, 0.5f}, {}, kOptionPicture));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(true);
    auto& button = option.AddComponent<engine::Button>();
    button.SetColors({.normal = glm::vec4(1.0f), .pressed = glm::vec4(0.85f, 0.85f, 0.85f, 1.0f), .disabled = glm::vec4(1.0f)});
    button.SetTargetGraphic(&picture);
    bindings.Add(button, [handler, i](ConfigurationScreenEvents& events) { (events.*handler)(i); }, handlerName);
    options.pictures.push_back(&picture);
  }
  options.selector = &list.AddComponent<UISelector>();
  return options;
}

struct Tabs {
  UISelector* selector;
  std::array<engine::Text*, 3> labels;
};

Tabs ThemeTabs(ui::UiKit& kit, engine::Transform& parent) {
  const float height = Reachable(kit, kTabHeight);
  engine::GameObject& row = Row(kit, parent, "Tabs", height);
  Tabs tabs{nullptr, {}};
  const char* names[3] = {"TableBackgroundTab", "CardFaceTab", "CardBackTab"};
  for (int i = 0; i < 3; ++i) {
    // A third of the row each, a hair apart.
    const UiRect third{.anchorMin = {float(i) / 3.0f, 0.0f}, .anchorMax = {float(i + 1) / 3.0f, 1.0f}, .size = {-6.0f, 0.0f}};
    engine::GameObject& tab = kit.Element(row.GetTransform(), names[i], kit.Place(third));
    const UiRect underline{.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.5f, 0.0f},
                           .position = {0.0f, 8.0f}, .size = {-24.0f, 14.0f}};
    engine::Image& marker = kit.Picture(tab.GetTransform(), "Selected", UiSprite::SelectorMarker, underline);
    marker.SetAlpha(0.0f);
    engine::Image& area = kit.Fill(tab.GetTransform(), "TouchArea", UiColors::Transparent, UiRect::Stretch());
    area.SetRaycastTarget(true);
    tabs.labels[std::size_t(i)] = &kit.Label(tab.GetTransform(), "Label",
                                              {.role = UiTextRole::Label, .color = UiColors::Ink, .wrap = true, .size = 42},
                                              UiRect::Stretch(10.0f, 30.0f, 10.0f, 20.0f));
    auto& button = tab.AddComponent<engine::Button>();
    button.SetTargetGraphic(&area);
  }
  tabs.selector = &row.AddComponent<UISelector>();
  return tabs;
}

VisualPreviewer& Previewer(ui::UiKit& kit, engine::GameObject& visual) {
  engine::GameObject& row = Row(kit, visual.GetTransform(), "Preview", kPreviewHeight);
  VisualPreviewerParts parts;
  engine::Transform& place = row.GetTransform();
  parts.tableBackground = &kit.Fill(place, "TableBackground", UiColors::White, UiRect::Stretch(0.0f, 10.0f, 0.0f, 10.0f));
  parts.tableBackground->SetCropToFill(true);
  parts.tableBackgroundPattern =
      &kit.Fill(place, "TableBackgroundPattern", UiColors::Transparent, UiRect::Stretch(0.0f, 10.0f, 0.0f, 10.0f));
  parts.tableBackgroundPattern->SetCropToFill(true);
  const float spread = kPreviewCard.x + 70.0f;
  parts.leftCardBackPreview =
      &kit.Fill(place, "LeftCardBack", UiColors::White, UiRect::At({0.5f, 0.5f}, {-spread, 0.0f}, kPreviewCard));
  parts.cardFacePreview = &kit.Fill(place, "CardFace", UiColors::White, UiRect::At({0.5f, 0.5f}, {}, kPreviewCard));
  parts.rightCardBackPreview =
      &kit.Fill(place, "RightCardBack", UiColors::White, UiRect::At({0.5f, 0.5f}, {spread, 0.0f}, kPreviewCard));
  for (engine::Image* card : {parts.leftCardBackPreview, parts.cardFacePreview, parts.rightCardBackPreview}) {
    card->SetPreserveAspect(true);
  }
  return visual.AddComponent<VisualPreviewer>(parts);
}

struct VisualParts {
  VisualConfigurationView* view;
  UISelector* tabs;
  std::array<engine::Text*, 3> tabLabels;
  engine::Text* visualLabel;
};

VisualParts ThemeChoice(ui::UiKit& kit, engine::GameObject& visual, ConfigurationHandler& themes, Bindings& bindings) {
  VisualConfigurationParts parts;
  engine::GameObject& labelRow = Row(kit, visual.GetTransform(), "VisualLabelRow", kSectionHeaderHeight);
  parts.visualLabel = &kit.Label(labelRow.GetTransform(), "VisualLabel",
                                 {.role = UiTextRole::Label, .color = UiColors::InkSoft, .align = UiAlign::Start},
                                 kit.Place(UiRect::Stretch(0.0f, 10.0f, 0.0f, 20.0f)));
  const Tabs tabs = ThemeTabs(kit, visual.GetTransform());
  parts.tabsSelector = tabs.selector;
  parts.tableBackgroundTabLabel = tabs.labels[0];
  parts.cardFaceTabLabel = tabs.labels[1];
  parts.cardBackTabLabel = tabs.labels[2];
  parts.visualPreviewer = &Previewer(kit, visual);

  // Only the chosen tab's list is on, so the block is as tall as that list.
  engine::GameObject& lists = Stack(kit, visual.GetTransform(), "Options");
  const OptionList backgrounds = Options(kit, lists.GetTransform(), "BackgroundOption", ThemeStyles::TOTAL_BACKGROUND_TYPES,
                                         bindings, &ConfigurationScreenEvents::OnTableBackgroundSelected,
                                         "ConfigurationScreenEvents::OnTableBackgroundSelected");
  const OptionList faces = Options(kit, lists.GetTransform(), "CardFaceOption", ThemeStyles::TOTAL_CARD_FACE_TYPES,
                                   bindings, &ConfigurationScreenEvents::OnCardFaceSelected,
                                   "ConfigurationScreenEvents::OnCardFaceSelected");
  const OptionList backs = Options(kit, lists.GetTransform(), "CardBackOption", ThemeStyles::TOTAL_CARD_BACK_TYPES,
                                   bindings, &ConfigurationScreenEvents::OnCardBackSelected,
                                   "ConfigurationScreenEvents::OnCardBackSelected");
  parts.visualSelectors = {backgrounds.selector, faces.selector, backs.selector};
  // Each option's picture is loaded while its tab is up; a face theme is shown by its ace of spades.
  parts.optionPictures = {backgrounds.pictures, faces.pictures, backs.pictures};
  for (int i = 0; i < ThemeStyles::TOTAL_BACKGROUND_TYPES; ++i) {
    parts.optionPaths[VisualConfigurationView::TABLE_BACKGROUND_TAB].push_back(themes.GetBackgroundPreviewPath(i));
  }
  for (int i = 0; i < ThemeStyles::TOTAL_CARD_FACE_TYPES; ++i) {
    const std::string& folder = themes.GetCardFaceFolder(i);
    parts.optionPaths[VisualConfigurationView::CARD_FACE_TAB].push_back(folder.empty() ? "" : folder + "/ACE SPADES");
  }
  for (int i = 0; i < ThemeStyles::TOTAL_CARD_BACK_TYPES; ++i) {
    parts.optionPaths[VisualConfigurationView::CARD_BACK_TAB].push_back(themes.GetCardBackPath(i));
  }
  VisualParts result{nullptr, tabs.selector, tabs.labels, parts.visualLabel};
  result.view = &visual.AddComponent<VisualConfigurationView>(std::move(parts));
  return result;
}

// --- the sections ---

ConfigurationSettingsSectionViewHandler& SettingsSection(ui::UiKit& kit, engine::Transform& list,
                                                         ConfigurationHandler& themes, Bindings& bindings) {
  engine::GameObject& section = Stack(kit, list, "SettingsSection");
  engine::Transform& rows = section.GetTransform();
  SettingsSectionParts parts;
  parts.headerText = &SectionHeader(kit, rows);
  const SwitchRow moveByTouch = Switch(kit, rows, "MoveByTouch");
  const SwitchRow rightHanded = Switch(kit, rows, "RightHandedMode");
  const SwitchRow sound = Switch(kit, rows, "SoundEffects");
  const SwitchRow music = Switch(kit, rows, "BackgroundMusic");
  const SwitchRow winnable = Switch(kit, rows, "WinnableDealsOnly");
  parts.moveByTouchText = moveByTouch.label;
  parts.moveByTouchToggle = moveByTouch.toggle;
  parts.rightHandedModeText = rightHanded.label;
  parts.rightHandedModeToggle = rightHanded.toggle;
  parts.soundFXText = sound.label;
  parts.soundEffectsToggle = sound.toggle;
  parts.musicText = music.label;
  parts.backgroundMusicToggle = music.toggle;
  parts.winnableDealsOnlyText = winnable.label;
  parts.winnableDealsOnlyToggle = winnable.toggle;

  engine::GameObject& seedRow = Row(kit, rows, "GameSeedRow", 120.0f);
  parts.gameSeedLabelText = &RowLabel(kit, seedRow, 360.0f);
  parts.gameSeedValueText = &kit.Label(seedRow.GetTransform(), "GameSeedValue",
                                       {.role = UiTextRole::Label, .color = UiColors::InkSoft, .align = UiAlign::End},
                                       kit.Place(UiRect::At({1.0f, 0.5f}, {}, {340.0f, 80.0f}, {1.0f, 0.5f})));
  seedRow.SetActive(false);

  engine::GameObject& visual = Stack(kit, rows, "Visual", 10.0f);
  const VisualParts theme = ThemeChoice(kit, visual, themes, bindings);
  parts.visualText = theme.visualLabel;
  parts.tableBackgroundTabText = theme.tabLabels[0];
  parts.cardFrontTabText = theme.tabLabels[1];
  parts.cardBackTabText = theme.tabLabels[2];
  parts.visualTabsSelector = theme.tabs;
  parts.visualConfigurationView = theme.view;
  parts.visualContainer = &visual;
  return section.AddComponent<ConfigurationSettingsSectionViewHandler>(parts);
}

ConfigurationReviewSectionViewHandler& ReviewSection(ui::UiKit& kit, engine::Transform& list, Bindings& bindings) {
  engine::GameObject& section = Stack(kit, list, "ReviewSection");
  engine::Text& header = SectionHeader(kit, section.GetTransform());
  engine::GameObject* likeButton = nullptr;
  engine::Text& like = LinkRow(kit, section.GetTransform(), "LikeButton", bindings, &ConfigurationScreenEvents::OnLikeButtonClick,
                               "ConfigurationScreenEvents::OnLikeButtonClick", &likeButton);
  engine::Text& comments =
      LinkRow(kit, section.GetTransform(), "SendCommentsButton", bindings, &ConfigurationScreenEvents::OnSendCommentButtonClick,
              "ConfigurationScreenEvents::OnSendCommentButtonClick");
  return section.AddComponent<ConfigurationReviewSectionViewHandler>(header, *likeButton, like, comments);
}

ConfigurationHelpSectionViewHandler& HelpSection(ui::UiKit& kit, engine::Transform& list, Bindings& bindings) {
  engine::GameObject& section = Stack(kit, list, "HelpSection");
  HelpSectionParts parts;
  parts.headerText = &SectionHeader(kit, section.GetTransform());
  parts.scrollView = list.Owner().GetComponent<engine::RectTransform>();
  parts.rulesText = &LinkRow(kit, section.GetTransform(), "RulesButton", bindings, &ConfigurationScreenEvents::OnRulesButtonClick,
                             "ConfigurationScreenEvents::OnRulesButtonClick");
  parts.privacyPolicyText =
      &LinkRow(kit, section.GetTransform(), "PrivacyPolicyButton", bindings,
               &ConfigurationScreenEvents::OnPrivacyPolicyButtonClick, "ConfigurationScreenEvents::OnPrivacyPolicyButtonClick",
               &parts.privacyPolicyContent);
  parts.privacyCenterText =
      &LinkRow(kit, section.GetTransform(), "PrivacyCenterButton", bindings,
               &ConfigurationScreenEvents::OnPrivacyCenterButtonClick, "ConfigurationScreenEvents::OnPrivacyCenterButtonClick",
               &parts.privacyCenterContent);
  parts.privacyPolicyContent->SetActive(false);
  parts.privacyCenterContent->SetActive(false);
  return section.AddComponent<ConfigurationHelpSectionViewHandler>(parts);
}

ConfigurationInfoSectionViewHandler& InfoSection(ui::UiKit& kit, engine::Transform& list) {
  engine::GameObject& section = Stack(kit, list, "InfoSection");
  engine::Text& header = SectionHeader(kit, section.GetTransform());
  engine::GameObject& row = Row(kit, section.GetTransform(), "RestorePurchasesRow", kRowHeight);
  Separator(kit, row);
  engine::Text& restore = RowLabel(kit, row, 0.0f);
  section.SetActive(false);
  return section.AddComponent<ConfigurationInfoSectionViewHandler>(header, restore);
}

ConfigurationVersionSectionViewHandler& VersionSection(ui::UiKit& kit, engine::Transform& list) {
  engine::GameObject& section = Stack(kit, list, "VersionSection");
  engine::Text& header = SectionHeader(kit, section.GetTransform());
  engine::GameObject& row = Row(kit, section.GetTransform(), "VersionRow", 110.0f);
  engine::Text& version = RowLabel(kit, row, 0.0f);
  version.SetColor(UiColors::InkSoft);
  return section.AddComponent<ConfigurationVersionSectionViewHandler>(header, version);
}

MatchActionsView& MatchActions(ui::UiKit& kit, engine::Transform& panel, IMatchActions& actions) {
  const glm::vec2 size{kMatchActionSize.x, Reachable(kit, kMatchActionSize.y)};
  engine::GameObject& bar = kit.Element(panel, "MatchActions",
                                        UiRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {kListWidth + kListInset, MatchActionsHeight(kit)}, {0.5f, 0.0f}));
  kit.Fill(bar.GetTransform(), "Separator", kSeparator, UiRect::Row(1.0f, -1.0f, 2.0f));
  struct Action {
    const char* name;
    UiButtonLook look;
    void (IMatchActions::*call)();
    const char* handlerName;
  };
  const Action entries[3] = {
      {"ExitButton", UiButtonLook::Warning, &IMatchActions::OnExitGameButtonClick, "GameScreenEvents::OnExitGameButtonClick"},
      {"RestartButton", UiButtonLook::Deny, &IMatchActions::OnRestartGameButtonClick, "GameScreenEvents::OnRestartGameButtonClick"},
      {"NewGameButton", UiButtonLook::Confirm, &IMatchActions::OnNewGameButtonClick, "GameScreenEvents::OnNewGameButtonClick"},
  };
  MatchActionsParts parts;
  engine::Text** labels[3] = {&parts.exitLabel, &parts.restartLabel, &parts.newGameLabel};
  const float pitch = kMatchActionSize.x + 12.0f;
  for (int i = 0; i < 3; ++i) {
    const Action& entry = entries[i];
    IMatchActions* target = &actions;
    ui::UiButton button =
        kit.Button(bar.GetTransform(), entry.name,
                   {.look = entry.look, .action = [target, call = entry.call] { (target->*call)(); }, .handlerName = entry.handlerName},
                   kit.Place(UiRect::At({0.5f, 0.5f}, {pitch * float(i - 1), -4.0f}, size)));
    // A little smaller than other buttons' labels where a language's words are long ("Yeniden başlat").
    button.label->SetAutoSize(true, static_cast<int>(float(ui::UiTextSizes::BUTTON) * 0.45f), ui::UiTextSizes::BUTTON);
    *labels[i] = button.label;
  }
  return bar.AddComponent<MatchActionsView>(parts);
}

}  // namespace

ConfigurationScreenEvents& ConfigurationScreenBuilder::Build(ScreenRoot& root, const ConfigurationScreenSettings& settings) {
  ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::CONFIG);
  engine::Transform& parent = screen.GetTransform();
  Bindings bindings;

  // The shade takes every touch, so none reaches the screen beneath.
  kit.Fill(parent, "Shade", UiColors::Shade, UiRect::Stretch()).SetRaycastTarget(true);
  engine::Image& panel =
      kit.Picture(parent, "Panel", UiSprite::ScreenPanel, UiRect::Stretch(kPanelSide, kPanelBottom, kPanelSide, kPanelTop));
  panel.SetRaycastTarget(true);
  engine::Transform& inside = panel.GetTransform();
  engine::Text& title = kit.Label(inside, "Title", {.role = UiTextRole::Title, .color = UiColors::White},
                                  UiRect::At({0.5f, 1.0f}, {0.0f, -kHeaderHeight * 0.5f + 6.0f}, {620.0f, 110.0f}));
  ui::UiButton close = kit.Button(inside, "CloseButton", {.look = UiButtonLook::Close},
                                  kit.Place(UiRect::At({1.0f, 1.0f}, {-100.0f, -kHeaderHeight * 0.5f + 6.0f}, {104.0f, 112.0f})));
  bindings.Add(close.button, &ConfigurationScreenEvents::OnInputBack, "ConfigurationScreenEvents::OnInputBack");

  // The scrolling list.
  engine::GameObject& viewport = kit.Element(inside, "List", UiRect::Stretch(0.0f, 20.0f, 0.0f, kHeaderHeight));
  viewport.AddComponent<engine::RectMask>();
  kit.Fill(viewport.GetTransform(), "DragArea", UiColors::Transparent, UiRect::Stretch()).SetRaycastTarget(true);
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  engine::GameObject& content =
      kit.Element(viewport.GetTransform(), "Content", UiRect{.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f},
                                                             .pivot = {0.5f, 1.0f}, .position = {}, .size = {0.0f, 10.0f}});
  auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
  layout.SetPadding({.left = kListInset, .right = kListInset, .top = 10.0f, .bottom = 40.0f});
  layout.SetSpacing(30.0f);
  content.AddComponent<engine::ContentSizeFitter>();
  auto* contentRect = content.GetComponent<engine::RectTransform>();
  scroll.SetContent(contentRect);
  scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());

  engine::Transform& list = content.GetTransform();
  ConfigurationScreenParts parts;
  parts.configurationSettingsSectionViewHandler =
      &SettingsSection(kit, list, settings.services.configurationHandler, bindings);
  parts.configurationReviewSectionViewHandler = &ReviewSection(kit, list, bindings);
  parts.configurationHelpSectionViewHandler = &HelpSection(kit, list, bindings);
  parts.configurationInfoSectionViewHandler = &InfoSection(kit, list);
  parts.configurationVersionSectionViewHandler = &VersionSection(kit, list);
  parts.titleText = &title;
  parts.matchActionsView = &MatchActions(kit, inside, settings.matchActions);
  parts.scrollView = &scroll;
  parts.scrollContent = contentRect;
  parts.scrollViewport = viewport.GetComponent<engine::RectTransform>();
  parts.viewportTopInset = kHeaderHeight;
  parts.viewportBottomInset = 20.0f;
  parts.matchActionsHeight = MatchActionsHeight(kit) - 20.0f;
  parts.developmentBuild = settings.developmentBuild;

  screen.AddComponent<ConfigurationScreenViewHandler>(parts);
  auto& events = screen.AddComponent<ConfigurationScreenEvents>(root.Navigator(), root.Popups(), settings.services,
                                                                root.Screen(ScreenID::GAME).GetTransform().Parent()->Owner(),
                                                                root.Screen(ScreenID::GAME));
  bindings.BindTo(events);
  return events;
}

}  // namespace klondike
