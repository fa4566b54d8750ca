// Knows the theme styles and applies them: card faces and backs to the deck,
// the table background to the pattern renderer, the sky and the main camera.
// A component on the game table (the settings handler is the one the game
// makes); the settings screen reads the styles for its previews and applies
// the player's picks. Only the themes in use hold their pictures: applying one
// lets the others of its kind go (their pages are freed once nothing shows
// them) and a theme chosen again is read again. Each apply ends in a virtual
// hook the settings handler overrides to store the choice.
#pragma once

#include "engine/core/Component.h"
#include "settings/ThemeStyles.h"

namespace engine {
class SpriteRenderer;
}

namespace klondike {

class Deck;
class SkyboxAnimation;

class ThemeHandler : public engine::Component {
 public:
  // One style per enumeration value, each at the index equal to its value.
  explicit ThemeHandler(ThemeStyles styles);

  // --- the scene's parts it dresses ---
  void SetDeck(Deck* deck) { deck_ = deck; }
  void SetBackgroundPattern(engine::SpriteRenderer* pattern) { backgroundPattern_ = pattern; }
  void SetAnimatedSkybox(SkyboxAnimation* skybox) { animatedSkybox_ = skybox; }
  engine::SpriteRenderer* BackgroundPattern() const { return backgroundPattern_; }
  SkyboxAnimation* AnimatedSkybox() const { return animatedSkybox_; }

  // The style at that index with its pictures (for the settings screen's
  // previews); a style not in use keeps them until the next apply of its kind.
  const CardFaceStyle& GetCardFaceStyle(int index);
  const CardBackStyle& GetCardBackStyle(int index);
  const BackgroundStyle& GetBackgroundeStyle(int index);
  // The paths of the pictures the settings screen offers, without loading them.
  const std::string& GetCardFaceFolder(int index) const { return cardFaceStyles_.at(std::size_t(index)).Folder; }
  const std::string& GetCardBackPath(int index) const { return cardBackStyles_.at(std::size_t(index)).CardBackPath; }
  const std::string& GetBackgroundPreviewPath(int index) const {
    return backgroundStyles_.at(std::size_t(index)).PreviewPath;
  }

  // Every card gets its face of the theme, looked up by the card's name.
  void ApplyCardFace(CardFaceType type);
  void ApplyCardBack(CardBackType type);
  // The sky material (or none) and the animated sky with it, the pattern at
  // the size it covered, the camera's background colour.
  void ApplyBackground(BackgroundType type);

 protected:
  // Names every face picture already given after the card it shows, by its
  // place in the sheet (the pictures of a folder are named so when loaded).
  void Awake() override;
  virtual void OnCardBackChange(CardBackType type) { (void)type; }
  virtual void OnCardFaceChange(CardFaceType type) { (void)type; }
  virtual void OnBackgroundChange(BackgroundType type) { (void)type; }

  Deck* deck_ = nullptr;

 private:
  std::vector<CardFaceStyle> cardFaceStyles_;
  std::vector<CardBackStyle> cardBackStyles_;
  std::vector<BackgroundStyle> backgroundStyles_;
  engine::SpriteRenderer* backgroundPattern_ = nullptr;
  SkyboxAnimation* animatedSkybox_ = nullptr;
};

}  // namespace klondike
