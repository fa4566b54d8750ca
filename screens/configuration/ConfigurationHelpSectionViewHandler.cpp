#include "screens/configuration/ConfigurationHelpSectionViewHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/RelvaneController.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void ConfigurationHelpSectionViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  headerText_.SetText(strings.Help);
  parts_.rulesText->SetText(strings.Rules);
  parts_.privacyCenterText->SetText(strings.PrivacyCenter);
  if (RelvaneController::GetRemoteAttributes<bool>(PRIVACY_POLICY_ENABLED, true)) {
    parts_.privacyPolicyText->SetText(strings.PrivacyPolicy);
    parts_.privacyPolicyContent->SetActive(true);
    RebuildScrollView();
  }
}

void ConfigurationHelpSectionViewHandler::SetPrivacyCenterOptionsVisibility(bool visible) {
  parts_.privacyCenterContent->SetActive(visible);
  RebuildScrollView();
}

void ConfigurationHelpSectionViewHandler::RebuildScrollView() {
  if (parts_.scrollView) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parts_.scrollView);
}

}  // namespace klondike
