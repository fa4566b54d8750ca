// The live preview of the theme choice: a piece of table in the chosen
// background (its preview, read here, tinted with the camera colour, the pattern over it),
// two cards showing the chosen back and one the chosen face. On the theme
// choice's object; VisualConfigurationView sets it.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace klondike {

struct BackgroundStyle;

struct VisualPreviewerParts {
  engine::Image* tableBackground = nullptr;
  engine::Image* tableBackgroundPattern = nullptr;
  engine::Image* leftCardBackPreview = nullptr;
  engine::Image* rightCardBackPreview = nullptr;
  engine::Image* cardFacePreview = nullptr;
};

class VisualPreviewer : public engine::Component {
 public:
  explicit VisualPreviewer(const VisualPreviewerParts& parts) : parts_(parts) {}

  // A background without a pattern hides the pattern (transparent) and keeps its picture.
  void SetTableBackground(const BackgroundStyle& style);
  void SetCardFace(engine::SpritePtr picture);
  void SetCardBack(engine::SpritePtr picture);
  // Lets go of every picture shown (the choice is closed).
  void Clear();

  const VisualPreviewerParts& Parts() const { return parts_; }

 private:
  VisualPreviewerParts parts_;
};

}  // namespace klondike
