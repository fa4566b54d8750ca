#include "screens/configuration/VisualConfigurationView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/configuration/VisualPreviewer.h"
#include "screens/controls/UISelector.h"
#include "settings/BackgroundStyle.h"
#include "settings/CardBackStyle.h"
#include "settings/CardFaceStyle.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void VisualConfigurationView::Start() {
  ViewHandler::Start();
  parts_.tabsSelector->AddOnSelectionChangeListener([self = WeakSelf<VisualConfigurationView>()](int tab) {
    if (auto view = self.lock()) view->OnTabChange(tab);
  });
  started_ = true;
  parts_.tabsSelector->Select(TABLE_BACKGROUND_TAB);
}

void VisualConfigurationView::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  parts_.visualLabel->SetText(strings.Visual);
  parts_.cardFaceTabLabel->SetText(strings.CardFront);
  parts_.cardBackTabLabel->SetText(strings.CardBack);
  parts_.tableBackgroundTabLabel->SetText(strings.TableBackground);
}

void VisualConfigurationView::OnTabChange(int tabIndex) {
  for (int i = 0; i < int(parts_.visualSelectors.size()); ++i) {
    parts_.visualSelectors[std::size_t(i)]->Owner().SetActive(i == tabIndex);
  }
  HoldOptionPictures(tabIndex);
}

void VisualConfigurationView::OnEnable() {
  if (!started_) return;
  HoldOptionPictures(parts_.tabsSelector->CurrentSelection());
  ShowPreview();
}

void VisualConfigurationView::OnDisable() {
  HoldOptionPictures(-1);
  parts_.visualPreviewer->Clear();
}

void VisualConfigurationView::HoldOptionPictures(int tabIndex) {
  for (int tab = 0; tab < int(parts_.optionPictures.size()); ++tab) {
    const std::vector<engine::Image*>& pictures = parts_.optionPictures[std::size_t(tab)];
    const std::vector<std::string>& paths = parts_.optionPaths[std::size_t(tab)];
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      engine::Image& picture = *pictures[i];
      if (tab != tabIndex) {
        picture.SetSprite(nullptr);
      } else if (!picture.GetSprite() && i < paths.size() && !paths[i].empty()) {
        picture.SetSprite(engine::SpriteLibrary::Load(paths[i]));
      }
    }
  }
}

void VisualConfigurationView::ShowPreview() {
  if (backgroundStyle_) parts_.visualPreviewer->SetTableBackground(*backgroundStyle_);
  if (cardFaceStyle_) {
    const std::vector<engine::SpritePtr>& sheet = cardFaceStyle_->CardFaceSpriteSheet;
    parts_.visualPreviewer->SetCardFace(sheet.empty() ? nullptr : sheet.front());
  }
  if (cardBackStyle_) parts_.visualPreviewer->SetCardBack(cardBackStyle_->CardBack);
}

void VisualConfigurationView::SelectBackgroundStyle(const BackgroundStyle& style) {
  selectedBackgroundType_ = style.Type;
  backgroundStyle_ = &style;
  parts_.visualSelectors[TABLE_BACKGROUND_TAB]->Select(static_cast<int>(style.Type));
  parts_.visualPreviewer->SetTableBackground(style);
}

void VisualConfigurationView::SelectCardFaceStyle(const CardFaceStyle& style) {
  selectedCardFaceType_ = style.Type;
  cardFaceStyle_ = &style;
  parts_.visualSelectors[CARD_FACE_TAB]->Select(static_cast<int>(style.Type));
  parts_.visualPreviewer->SetCardFace(style.CardFaceSpriteSheet.empty() ? nullptr : style.CardFaceSpriteSheet.front());
}

void VisualConfigurationView::SelectCardBackStyle(const CardBackStyle& style) {
  selectedCardBackType_ = style.Type;
  cardBackStyle_ = &style;
  parts_.visualSelectors[CARD_BACK_TAB]->Select(static_cast<int>(style.Type));
  parts_.visualPreviewer->SetCardBack(style.CardBack);
}

}  // namespace klondike
