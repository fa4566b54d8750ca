/*
 * Switches the parts of the configuration screen between its two presets and fits the scrolling
 * list to what remains visible. Each preset first sets the sections, the seed row and the match
 * actions' bar, and then calls LayOutList, which reads the resulting active states. Neither preset
 * switches the settings section as a whole, only its theme choice and seed row.
 */
#include "screens/configuration/ConfigurationScreenViewHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/configuration/ConfigurationHelpSectionViewHandler.h"
#include "screens/configuration/ConfigurationInfoSectionViewHandler.h"
#include "screens/configuration/ConfigurationReviewSectionViewHandler.h"
#include "screens/configuration/ConfigurationSettingsSectionViewHandler.h"
#include "screens/configuration/ConfigurationVersionSectionViewHandler.h"
#include "screens/configuration/MatchActionsView.h"
#include "screens/ui/UiRect.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void ConfigurationScreenViewHandler::Awake() { parts_.titleText->SetText(GameStringsLoader::GetGameStrings().Menu); }

void ConfigurationScreenViewHandler::DisplayGameSettingsPreset() {
  parts_.configurationReviewSectionViewHandler->SetEnable(false);
  parts_.configurationHelpSectionViewHandler->SetEnable(true);
  Settings().SetVisualEnable(true);
  parts_.configurationInfoSectionViewHandler->SetEnable(false);
  parts_.configurationVersionSectionViewHandler->SetEnable(false);
  if (parts_.developmentBuild) Settings().SetGameSeedEnable(true);
  parts_.matchActionsView->SetVisibility(true);
  LayOutList();
}

void ConfigurationScreenViewHandler::DisplayApplicationSettingsPreset() {
  // Unlike the other sections, review depends on the edition as well as on the preset: without a
  // store reference it stays off.
  parts_.configurationReviewSectionViewHandler->DisplaySectionByCurrentFlavor();
  parts_.configurationHelpSectionViewHandler->SetEnable(true);
  Settings().SetVisualEnable(false);
  parts_.configurationVersionSectionViewHandler->SetEnable(true);
  if (parts_.developmentBuild) Settings().SetGameSeedEnable(false);
  parts_.matchActionsView->SetVisibility(false);
  LayOutList();
}

void ConfigurationScreenViewHandler::SetPrivacyCenterOptionsVisibility(bool visible) {
  parts_.configurationHelpSectionViewHandler->SetPrivacyCenterOptionsVisibility(visible);
}

void ConfigurationScreenViewHandler::LayOutList() {
  if (parts_.scrollViewport) {
    // With a bottom inset of 20 and a bar height of 120, the list ends 140 above the bottom while
    // the bar is active and 20 above it otherwise.
    const float bottom = parts_.viewportBottomInset + (parts_.matchActionsView->Owner().ActiveSelf() ? parts_.matchActionsHeight : 0.0f);
    ui::UiRect::Stretch(0.0f, bottom, 0.0f, parts_.viewportTopInset).ApplyTo(*parts_.scrollViewport);
  }
  if (!parts_.scrollContent) return;
  // The rebuild comes before the scrolling because the normalized position is relative to the
  // content's height, which the preset has just changed. Stopping the movement keeps an earlier
  // fling from carrying the list away from the top.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parts_.scrollContent);
  if (parts_.scrollView) {
    parts_.scrollView->StopMovement();
    parts_.scrollView->SetVerticalNormalizedPosition(1.0f);
  }
}

}  // namespace klondike
