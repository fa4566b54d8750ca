// The theme choice of the configuration screen: three tabs (0 table
// background, 1 card face, 2 card back), each with its list of options (the
// option at index i is the theme whose value is i), and the live preview. It
// remembers the chosen types. The face options' pictures are held only while
// their tab is shown, since each face theme is a page of pictures of its own.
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
  // The face options' pictures and what each shows (a picture path).
  std::vector<engine::Image*> faceOptionPictures;
  std::vector<std::string> faceOptionPaths;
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
  void HoldFaceOptionPictures(bool hold);

  VisualConfigurationParts parts_;
  bool started_ = false;
  CardFaceType selectedCardFaceType_ = CardFaceType::CLASSIC;
  CardBackType selectedCardBackType_ = CardBackType::CLASSIC;
  BackgroundType selectedBackgroundType_ = BackgroundType::DEFAULT;
};

}  // namespace klondike
