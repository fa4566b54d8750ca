// The help section of the configuration screen: the rules, the privacy policy
// (while the host's "PRIVACY_POLICY_ENABLED" allows it) and the privacy
// centre (while the host says it is available). Its entries sit in the
// screen's scrolling list, whose layout is rebuilt at once when one appears
// or goes.
#pragma once

#include "screens/configuration/ConfigurationSectionViewHandler.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace klondike {

struct HelpSectionParts {
  engine::Text* headerText = nullptr;
  engine::RectTransform* scrollView = nullptr;  // the scrolling list's content
  engine::Text* rulesText = nullptr;
  engine::Text* privacyPolicyText = nullptr;
  engine::GameObject* privacyPolicyContent = nullptr;
  engine::Text* privacyCenterText = nullptr;
  engine::GameObject* privacyCenterContent = nullptr;
};

class ConfigurationHelpSectionViewHandler : public ConfigurationSectionViewHandler {
 public:
  static constexpr const char* PRIVACY_POLICY_ENABLED = "PRIVACY_POLICY_ENABLED";

  explicit ConfigurationHelpSectionViewHandler(const HelpSectionParts& parts)
      : ConfigurationSectionViewHandler(*parts.headerText), parts_(parts) {}

  void LoadStaticTexts() override;
  void SetPrivacyCenterOptionsVisibility(bool visible);

 private:
  void RebuildScrollView();

  HelpSectionParts parts_;
};

}  // namespace klondike
