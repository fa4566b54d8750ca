/*
 * Fills the settings section with texts, stored switch values and theme styles, and hands the
 * listeners to the switches. Calls that reach a switch or the theme view take effect only while
 * that control is active in the hierarchy, and are otherwise dropped without being kept for later.
 * Callers therefore have to activate the relevant part first, for instance with SetVisualEnable
 * before LoadVisualSelectionPreset.
 */
#include "screens/configuration/ConfigurationSettingsSectionViewHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Deck.h"
#include "screens/configuration/VisualConfigurationView.h"
#include "screens/controls/CustomToggle.h"
#include "screens/controls/UISelector.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

namespace {

// Tests the whole hierarchy, so a switch under an inactive parent is skipped too. It keeps its
// former display until the configuration is loaded again while it is active.
void ShowStored(CustomToggle* toggle, bool stored) {
  if (toggle->Owner().ActiveInHierarchy()) toggle->UpdateToggle(stored);
}

// A listener offered to an inactive switch is discarded here, so it has to be set again once the
// switch is active.
void Listen(CustomToggle* toggle, ConfigurationSettingsSectionViewHandler::Listener action) {
  if (toggle->Owner().ActiveInHierarchy()) toggle->SetToggleUpdateListener(std::move(action));
}

}  // namespace

void ConfigurationSettingsSectionViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  headerText_.SetText(strings.Settings);
  parts_.moveByTouchText->SetText(strings.MoveByTouch);
  parts_.rightHandedModeText->SetText(strings.RightHandedMode);
  parts_.soundFXText->SetText(strings.SoundEffects);
  parts_.musicText->SetText(strings.BackgroundMusic);
  parts_.winnableDealsOnlyText->SetText(strings.WinnableDealsOnly);
  parts_.gameSeedLabelText->SetText(strings.GameSeed);
  parts_.visualText->SetText(strings.Visual);
  parts_.tableBackgroundTabText->SetText(strings.TableBackground);
  parts_.cardFrontTabText->SetText(strings.CardFront);
}

void ConfigurationSettingsSectionViewHandler::LoadConfiguration(const Configuration& configuration) {
  ShowStored(parts_.moveByTouchToggle, configuration.MoveByTouching);
  ShowStored(parts_.rightHandedModeToggle, configuration.RightHandedMode);
  ShowStored(parts_.soundEffectsToggle, configuration.SoundEffects);
  ShowStored(parts_.backgroundMusicToggle, configuration.BackgroundMusic);
  ShowStored(parts_.winnableDealsOnlyToggle, configuration.WinnableDealsOnly);
}

// Puts the theme choice back on the table background tab, then marks the three stored styles. The
// tab is selected without a check, while each style passes through IsVisualShown, so callers test
// that first.
void ConfigurationSettingsSectionViewHandler::LoadVisualSelectionPreset(const CardFaceStyle& face,
                                                                        const CardBackStyle& back,
                                                                        const BackgroundStyle& background) {
  parts_.visualTabsSelector->Select(VisualConfigurationView::TABLE_BACKGROUND_TAB);
  SelectCardFaceStyle(face);
  SelectCardBackStyle(back);
  SelectBackgroundStyle(background);
}

// True only when the view and all its parents are active, so it is also false while the screen
// itself is inactive, even if the theme choice is switched on.
bool ConfigurationSettingsSectionViewHandler::IsVisualShown() const {
  return parts_.visualConfigurationView->Owner().ActiveInHierarchy();
}

void ConfigurationSettingsSectionViewHandler::SelectCardFaceStyle(const CardFaceStyle& style) {
  if (IsVisualShown()) parts_.visualConfigurationView->SelectCardFaceStyle(style);
}

void ConfigurationSettingsSectionViewHandler::SelectCardBackStyle(const CardBackStyle& style) {
  if (IsVisualShown()) parts_.visualConfigurationView->SelectCardBackStyle(style);
}

void ConfigurationSettingsSectionViewHandler::SelectBackgroundStyle(const BackgroundStyle& style) {
  if (IsVisualShown()) parts_.visualConfigurationView->SelectBackgroundStyle(style);
}

void ConfigurationSettingsSectionViewHandler::SetMoveByTouchingUpdateListener(Listener action) {
  Listen(parts_.moveByTouchToggle, std::move(action));
}
void ConfigurationSettingsSectionViewHandler::SetRightHandedModeUpdateListener(Listener action) {
  Listen(parts_.rightHandedModeToggle, std::move(action));
}
void ConfigurationSettingsSectionViewHandler::SetSoundEffectsUpdateListener(Listener action) {
  Listen(parts_.soundEffectsToggle, std::move(action));
}
void ConfigurationSettingsSectionViewHandler::SetBackgroundMusicUpdateListener(Listener action) {
  Listen(parts_.backgroundMusicToggle, std::move(action));
}
void ConfigurationSettingsSectionViewHandler::SetWinnableDealsOnlyUpdateListener(Listener action) {
  Listen(parts_.winnableDealsOnlyToggle, std::move(action));
}

void ConfigurationSettingsSectionViewHandler::SetGameSeedEnable(bool enable) {
  // The row is found as the parent of its label, so the label must stay a direct child of the row
  // for the whole row to be switched. Without a parent nothing is switched, but the value is still
  // written.
  if (engine::Transform* row = parts_.gameSeedLabelText->GetTransform().Parent()) row->Owner().SetActive(enable);
  // The seed is copied into the text at each call, whether the row is being shown or hidden. A
  // seed that changes afterwards appears only after the next call.
  parts_.gameSeedValueText->SetText(std::to_string(Deck::GameSeed()));
}

void ConfigurationSettingsSectionViewHandler::SetVisualEnable(bool enable) { parts_.visualContainer->SetActive(enable); }

}  // namespace klondike
