// The configuration screen's display: its title and the two presets, which
// switch its sections, the theme choice, the seed row and the match actions
// (over a match: settings with the theme choice, help, match actions; over
// the main screen: settings, review, help, version). After each change the
// scrolling list is laid out again and scrolled to its top. On the screen's
// object, next to ConfigurationScreenEvents.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace klondike {

class ConfigurationHelpSectionViewHandler;
class ConfigurationInfoSectionViewHandler;
class ConfigurationReviewSectionViewHandler;
class ConfigurationSettingsSectionViewHandler;
class ConfigurationVersionSectionViewHandler;
class MatchActionsView;

struct ConfigurationScreenParts {
  ConfigurationSettingsSectionViewHandler* configurationSettingsSectionViewHandler = nullptr;
  ConfigurationReviewSectionViewHandler* configurationReviewSectionViewHandler = nullptr;
  ConfigurationHelpSectionViewHandler* configurationHelpSectionViewHandler = nullptr;
  ConfigurationInfoSectionViewHandler* configurationInfoSectionViewHandler = nullptr;
  ConfigurationVersionSectionViewHandler* configurationVersionSectionViewHandler = nullptr;
  engine::Text* titleText = nullptr;
  MatchActionsView* matchActionsView = nullptr;
  engine::ScrollRect* scrollView = nullptr;
  engine::RectTransform* scrollContent = nullptr;
  // The list's visible area, which gives the match actions' bar its height
  // at the bottom while the bar is shown.
  engine::RectTransform* scrollViewport = nullptr;
  float viewportTopInset = 0.0f;
  float viewportBottomInset = 0.0f;
  float matchActionsHeight = 0.0f;
  // The seed row is shown over a match only in development builds, and left
  // as built in other builds.
  bool developmentBuild = false;
};

class ConfigurationScreenViewHandler : public engine::Component {
 public:
  explicit ConfigurationScreenViewHandler(const ConfigurationScreenParts& parts) : parts_(parts) {}

  void DisplayGameSettingsPreset();
  void DisplayApplicationSettingsPreset();
  void SetPrivacyCenterOptionsVisibility(bool visible);

  ConfigurationSettingsSectionViewHandler& Settings() const { return *parts_.configurationSettingsSectionViewHandler; }

 protected:
  void Awake() override;

 private:
  void LayOutList();

  ConfigurationScreenParts parts_;
};

}  // namespace klondike
