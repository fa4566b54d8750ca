// The theme choice of the configuration screen: three tabs (0 table
// background, 1 card face, 2 card back), each with its list of options (the
// option at index i is the theme whose value is i), and the live preview. It
// remembers the chosen types. The options' pictures are held only while their
// tab is shown and the preview's only while the choice is, so that themes not
// in use are freed once the screen closes.
// A component on the theme choice's object; the settings section forwards the
// choices to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "persistence/Configuration.h"
#include "screens/ViewHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace klondike {

class UISelector;
class VisualPreviewer;
struct BackgroundStyle;
struct CardBackStyle;
struct CardFaceStyle;

struct VisualConfigurationParts {
  VisualPreviewer* visualPreviewer = nullptr;
  UISelector* tabsSelector = nullptr;
  std::array<UISelector*, 3> visualSelectors{};
  engine::Text* visualLabel = nullptr;
  engine::Text* tableBackgroundTabLabel = nullptr;
  engine::Text* cardFaceTabLabel = nullptr;
  engine::Text* cardBackTabLabel = nullptr;
  // Per tab, the options' pictures and what each shows (a picture path).
  std::array<std::vector<engine::Image*>, 3> optionPictures;
  std::array<std::vector<std::string>, 3> optionPaths;
};

class VisualConfigurationView : public ViewHandler {
 public:
  static constexpr int TABLE_BACKGROUND_TAB = 0;
  static constexpr int CARD_FACE_TAB = 1;
  static constexpr int CARD_BACK_TAB = 2;

  explicit VisualConfigurationView(VisualConfigurationParts parts) : parts_(std::move(parts)) {}

  void LoadStaticTexts() override;
  void OnTabChange(int tabIndex);

  void SelectBackgroundStyle(const BackgroundStyle& style);
  void SelectCardFaceStyle(const CardFaceStyle& style);
  void SelectCardBackStyle(const CardBackStyle& style);

  CardFaceType SelectedCardFaceType() const { return selectedCardFaceType_; }
  CardBackType SelectedCardBackType() const { return selectedCardBackType_; }
  BackgroundType SelectedBackgroundType() const { return selectedBackgroundType_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The pictures of that tab's options (none for -1), the others let go.
  void HoldOptionPictures(int tabIndex);
  void ShowPreview();

  // The chosen styles (the handler's, which outlives the screen) for the preview.
  const BackgroundStyle* backgroundStyle_ = nullptr;
  const CardFaceStyle* cardFaceStyle_ = nullptr;
  const CardBackStyle* cardBackStyle_ = nullptr;

  VisualConfigurationParts parts_;
  bool started_ = false;
  CardFaceType selectedCardFaceType_ = CardFaceType::CLASSIC;
  CardBackType selectedCardBackType_ = CardBackType::CLASSIC;
  BackgroundType selectedBackgroundType_ = BackgroundType::DEFAULT;
};

}  // namespace klondike
