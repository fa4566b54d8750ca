// A UI picture: a sprite (plain white when none) tinted by the colour, drawn
// simple (stretched over the rectangle, optionally keeping its aspect inside
// it, or cropped to fill it), sliced (nine-slice: the borders keep their size)
// or filled (a part of it shown, horizontally or vertically, for progress bars).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(SpritePtr sprite) { SetSprite(std::move(sprite)); }

  const SpritePtr& GetSprite() const { return sprite_; }
  // The picture starts loading here, so that it is ready by the frame that draws it.
  void SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    if (sprite_) sprite_->Prefetch();
  }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Simple images: the picture keeps its aspect and covers the whole
  // rectangle, what sticks out cut off; focus (fractions of the picture) is
  // the point kept in place, e.g. (0.5, 0) keeps the bottom edge whole.
  bool CropToFill() const { return cropToFill_; }
  void SetCropToFill(bool crop, glm::vec2 focus = glm::vec2(0.5f)) {
    cropToFill_ = crop;
    cropFocus_ = focus;
  }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillDirection Fill() const { return fill_; }
  void SetFillDirection(FillDirection direction) { fill_ = direction; }
  // Sets the rectangle's size to the sprite's pixel size.
  void SetNativeSize();

  void Draw(SpriteBatch& batch, const CanvasVisit& visit) override;

 private:
  SpritePtr sprite_;
  ImageType type_ = ImageType::Simple;
  FillDirection fill_ = FillDirection::Horizontal;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  bool cropToFill_ = false;
  glm::vec2 cropFocus_{0.5f};
};

}  // namespace engine
