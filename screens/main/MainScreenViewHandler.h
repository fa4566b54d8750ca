// The main screen's display: its labels, the draw-mode marker and the Vegas
// switch, the city's day and night looks, the game's logo in the player's
// language and the more-games button (only in editions with a store page).
// On the main screen's object, next to MainScreenEvents, which drives it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "persistence/DrawMode.h"
#include "screens/ViewHandler.h"
#include "settings/LanguageResourcePath.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace klondike {

class CustomToggle;
class UIDrawModeSelector;

// The parts the builder made; every pointer is set.
struct MainScreenViewParts {
  engine::Button* moreGamesButton = nullptr;
  engine::Text* moreGamesButtonText = nullptr;
  UIDrawModeSelector* drawModeSelector = nullptr;
  engine::Text* drawOneModeText = nullptr;
  engine::Text* drawThreeModeText = nullptr;
  engine::Text* vegasModeText = nullptr;
  CustomToggle* vegasToggle = nullptr;
  engine::Text* singleplayerButtonText = nullptr;
  engine::Image* cityNightWindows = nullptr;
  glm::vec4 morningThemeColor{1.0f};
  glm::vec4 nightThemeColor{1.0f};
  engine::Image* screenBackground = nullptr;
  engine::RectTransform* singlePlayerButton = nullptr;  // layout only
  engine::RectTransform* bottomButtons = nullptr;       // layout only
  engine::Image* logo = nullptr;
  std::vector<LanguageResourcePath> logoResources;
};

class MainScreenViewHandler : public ViewHandler {
 public:
  explicit MainScreenViewHandler(MainScreenViewParts parts) : parts_(std::move(parts)) {}

  void LoadStaticTexts() override;

  void ApplyMorningTheme();
  void ApplyNightTheme();
  void SelectDrawMode(DrawMode drawMode);
  void SelectDrawMode(int drawMode);
  void SetDrawModeSelectorListener(std::function<void(DrawMode)> action);
  void SelectVegasModeEnable(bool enable);
  void SetVegasModeToggleListener(std::function<void(bool)> action);
  void setDefaultValues(DrawMode drawMode, bool vegasMode);

  // Hours 4 to 17 are the day's; the rest the night's.
  static bool IsMorningHour(int hour) { return hour >= 4 && hour <= 17; }
  // The resource path of the logo shown, none when there was none to choose.
  const std::optional<std::string>& LogoPath() const { return logoPath_; }
  const MainScreenViewParts& Parts() const { return parts_; }

 protected:
  void Awake() override;

 private:
  MainScreenViewParts parts_;
  std::optional<std::string> logoPath_;
};

}  // namespace klondike
