// The settings section of the configuration screen, always shown: the five
// switches (move by touching, right-handed layout, sound effects, music,
// winnable deals only), the game-seed row (development builds) and, over a
// match, the theme choice. It shows stored values and forwards the switches'
// changes to the listeners the screen's events set after showing them.
#pragma once

#include <functional>

#include "persistence/Configuration.h"
#include "screens/configuration/ConfigurationSectionViewHandler.h"

namespace engine {
class GameObject;
}

namespace klondike {

class CustomToggle;
class UISelector;
class VisualConfigurationView;
struct BackgroundStyle;
struct CardBackStyle;
struct CardFaceStyle;

struct SettingsSectionParts {
  engine::Text* headerText = nullptr;
  engine::Text* moveByTouchText = nullptr;
  engine::Text* rightHandedModeText = nullptr;
  engine::Text* soundFXText = nullptr;
  engine::Text* musicText = nullptr;
  engine::Text* winnableDealsOnlyText = nullptr;
  engine::Text* visualText = nullptr;
  engine::Text* tableBackgroundTabText = nullptr;
  engine::Text* cardFrontTabText = nullptr;
  engine::Text* cardBackTabText = nullptr;
  engine::Text* gameSeedLabelText = nullptr;  // its parent is the whole row
  engine::Text* gameSeedValueText = nullptr;
  CustomToggle* moveByTouchToggle = nullptr;
  CustomToggle* rightHandedModeToggle = nullptr;
  CustomToggle* soundEffectsToggle = nullptr;
  CustomToggle* backgroundMusicToggle = nullptr;
  CustomToggle* winnableDealsOnlyToggle = nullptr;
  UISelector* visualTabsSelector = nullptr;
  VisualConfigurationView* visualConfigurationView = nullptr;
  engine::GameObject* visualContainer = nullptr;
};

class ConfigurationSettingsSectionViewHandler : public ConfigurationSectionViewHandler {
 public:
  using Listener = std::function<void(bool)>;

  explicit ConfigurationSettingsSectionViewHandler(const SettingsSectionParts& parts)
      : ConfigurationSectionViewHandler(*parts.headerText), parts_(parts) {}

  void LoadStaticTexts() override;

  // Each switch that is active shows its stored value (and reports it to a
  // listener already set, so the screen shows before it listens).
  void LoadConfiguration(const Configuration& configuration);
  // Tab 0, then the three chosen styles.
  void LoadVisualSelectionPreset(const CardFaceStyle& face, const CardBackStyle& back,
                                 const BackgroundStyle& background);
  // Forwarded to the theme choice while it is shown; otherwise nothing.
  void SelectCardFaceStyle(const CardFaceStyle& style);
  void SelectCardBackStyle(const CardBackStyle& style);
  void SelectBackgroundStyle(const BackgroundStyle& style);

  // Each sets its switch's listener when the switch is active.
  void SetMoveByTouchingUpdateListener(Listener action);
  void SetRightHandedModeUpdateListener(Listener action);
  void SetSoundEffectsUpdateListener(Listener action);
  void SetBackgroundMusicUpdateListener(Listener action);
  void SetWinnableDealsOnlyUpdateListener(Listener action);

  // The whole game-seed row, showing the deck's current seed.
  void SetGameSeedEnable(bool enable);
  void SetVisualEnable(bool enable);
  bool IsVisualShown() const;

  const SettingsSectionParts& Parts() const { return parts_; }

 private:
  SettingsSectionParts parts_;
};

}  // namespace klondike
