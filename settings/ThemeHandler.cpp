#include "settings/ThemeHandler.h"

#include <cassert>
#include <memory>
#include <string>

#include "animation/SkyboxAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"
#include "game/CardTypes.h"
#include "game/Deck.h"

namespace klondike {

namespace {

template <class Styles>
auto& StyleAt(Styles& styles, int index) {
  assert(index >= 0 && static_cast<std::size_t>(index) < styles.size() && "a theme type without a style");
  return styles[static_cast<std::size_t>(index)];
}

// The first style of that type; a type without one is a fault of the set-up.
template <class Styles, class Type>
auto* FindStyle(Styles& styles, Type type) {
  for (auto& style : styles) {
    if (style.Type == type) return &style;
  }
  engine::Log::Error("ThemeHandler: no style of type ", static_cast<int>(type));
  assert(false && "a theme type without a style");
  return static_cast<decltype(&styles.front())>(nullptr);
}

// Pictures are shared and never change: a misnamed one is replaced by a
// renamed copy of itself.
void NameCardFaces(CardFaceStyle& style) {
  for (int suit = 1; suit <= 4; ++suit) {
    for (int value = 1; value <= 13; ++value) {
      const auto index = static_cast<std::size_t>((suit - 1) * 13 + (value - 1));
      if (index >= style.CardFaceSpriteSheet.size()) return;
      engine::SpritePtr& sprite = style.CardFaceSpriteSheet[index];
      const std::string label = Card::FormatCardLabel(static_cast<CardValue>(value), static_cast<CardSuit>(suit));
      if (sprite && sprite->Name() != label) {
        sprite = std::make_shared<const engine::Sprite>(
            label, sprite->GetTexture(), sprite->Rect(),
            engine::SpriteSettings{
                .pixelsPerUnit = sprite->PixelsPerUnit(), .pivot = sprite->Pivot(), .border = sprite->Border()});
      }
    }
  }
}

// A face theme's pictures are loaded from its folder when it is needed.
CardFaceStyle& Prepared(CardFaceStyle& style) {
  if (style.CardFaceSpriteSheet.empty()) {
    ThemeStyles::LoadPictures(style);
    NameCardFaces(style);
  }
  return style;
}

template <class Style>
Style& Prepared(Style& style) {
  ThemeStyles::LoadPictures(style);
  return style;
}

// Every style but the one in use lets go of its pictures: what only the style
// held is freed now, and read again from its files if it is chosen later.
template <class Styles>
void ReleaseAllBut(Styles& styles, const void* inUse) {
  for (auto& style : styles) {
    if (&style != inUse) ThemeStyles::ReleasePictures(style);
  }
}

}  // namespace

ThemeHandler::ThemeHandler(ThemeStyles styles)
    : cardFaceStyles_(std::move(styles.cardFaceStyles)),
      cardBackStyles_(std::move(styles.cardBackStyles)),
      backgroundStyles_(std::move(styles.backgroundStyles)) {}

void ThemeHandler::Awake() {
  for (CardFaceStyle& style : cardFaceStyles_) NameCardFaces(style);
}

const CardFaceStyle& ThemeHandler::GetCardFaceStyle(int index) { return Prepared(StyleAt(cardFaceStyles_, index)); }

const CardBackStyle& ThemeHandler::GetCardBackStyle(int index) { return Prepared(StyleAt(cardBackStyles_, index)); }

const BackgroundStyle& ThemeHandler::GetBackgroundeStyle(int index) {
  return Prepared(StyleAt(backgroundStyles_, index));
}

void ThemeHandler::ApplyCardFace(CardFaceType type) {
  if (CardFaceStyle* style = FindStyle(cardFaceStyles_, type)) {
    std::vector<engine::SpritePtr> faces;
    for (const engine::SpritePtr& sprite : Prepared(*style).CardFaceSpriteSheet) {
      if (sprite) faces.push_back(sprite);
      if (faces.size() == Deck::TOTAL_CARDS) break;
    }
    // Cards whose picture is missing keep the face they show.
    deck_->UpdateCardsFace(faces);
    ReleaseAllBut(cardFaceStyles_, style);
  }
  OnCardFaceChange(type);
}

void ThemeHandler::ApplyCardBack(CardBackType type) {
  if (CardBackStyle* style = FindStyle(cardBackStyles_, type)) {
    if (Prepared(*style).CardBack) deck_->UpdateCardsBack(style->CardBack);
    ReleaseAllBut(cardBackStyles_, style);
  }
  OnCardBackChange(type);
}

void ThemeHandler::ApplyBackground(BackgroundType type) {
  if (BackgroundStyle* style = FindStyle(backgroundStyles_, type)) {
    Prepared(*style);
    engine::RenderSettings::SetSkyMaterial(style->SkyboxMaterial);
    animatedSkybox_->SetEnabled(style->SkyboxMaterial != nullptr);
    const glm::vec2 size = backgroundPattern_->Size();
    backgroundPattern_->SetSprite(style->BackgroundPattern);
    backgroundPattern_->SetSize(size);
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(style->SkyboxColor);
    ReleaseAllBut(backgroundStyles_, style);
  }
  OnBackgroundChange(type);
}

}  // namespace klondike
