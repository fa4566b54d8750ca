#include "screens/configuration/VisualPreviewer.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "settings/BackgroundStyle.h"

namespace klondike {

void VisualPreviewer::SetTableBackground(const BackgroundStyle& style) {
  parts_.tableBackground->SetSprite(style.PreviewPath.empty() ? nullptr : engine::SpriteLibrary::Load(style.PreviewPath));
  parts_.tableBackground->SetColor(style.SkyboxColor);
  if (style.BackgroundPattern) {
    parts_.tableBackgroundPattern->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    parts_.tableBackgroundPattern->SetSprite(style.BackgroundPattern);
  } else {
    parts_.tableBackgroundPattern->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  }
}

void VisualPreviewer::SetCardFace(engine::SpritePtr picture) { parts_.cardFacePreview->SetSprite(std::move(picture)); }

void VisualPreviewer::SetCardBack(engine::SpritePtr picture) {
  parts_.leftCardBackPreview->SetSprite(picture);
  parts_.rightCardBackPreview->SetSprite(std::move(picture));
}

void VisualPreviewer::Clear() {
  for (engine::Image* picture : {parts_.tableBackground, parts_.tableBackgroundPattern, parts_.leftCardBackPreview,
                                 parts_.rightCardBackPreview, parts_.cardFacePreview}) {
    picture->SetSprite(nullptr);
  }
}

}  // namespace klondike
