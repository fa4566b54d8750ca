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
  parts_.tabsSelector->Select(TABLE_BACKGROUND_TAB);
  started_ = true;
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
  HoldFaceOptionPictures(tabIndex == CARD_FACE_TAB);
}

void VisualConfigurationView::OnEnable() {
  if (started_) HoldFaceOptionPictures(parts_.tabsSelector->CurrentSelection() == CARD_FACE_TAB);
}

void VisualConfigurationView::OnDisable() { HoldFaceOptionPictures(false); }

void VisualConfigurationView::HoldFaceOptionPictures(bool hold) {
  for (std::size_t i = 0; i < parts_.faceOptionPictures.size(); ++i) {
    engine::Image& picture = *parts_.faceOptionPictures[i];
    if (!hold) {
      picture.SetSprite(nullptr);
    } else if (!picture.GetSprite() && i < parts_.faceOptionPaths.size()) {
      picture.SetSprite(engine::SpriteLibrary::Load(parts_.faceOptionPaths[i]));
    }
  }
}

void VisualConfigurationView::SelectBackgroundStyle(const BackgroundStyle& style) {
  selectedBackgroundType_ = style.Type;
  parts_.visualSelectors[TABLE_BACKGROUND_TAB]->Select(static_cast<int>(style.Type));
  parts_.visualPreviewer->SetTableBackground(style);
}

void VisualConfigurationView::SelectCardFaceStyle(const CardFaceStyle& style) {
  selectedCardFaceType_ = style.Type;
  parts_.visualSelectors[CARD_FACE_TAB]->Select(static_cast<int>(style.Type));
  parts_.visualPreviewer->SetCardFace(style.CardFaceSpriteSheet.empty() ? nullptr : style.CardFaceSpriteSheet.front());
}

void VisualConfigurationView::SelectCardBackStyle(const CardBackStyle& style) {
  selectedCardBackType_ = style.Type;
  parts_.visualSelectors[CARD_BACK_TAB]->Select(static_cast<int>(style.Type));
  parts_.visualPreviewer->SetCardBack(style.CardBack);
}

}  // namespace klondike
