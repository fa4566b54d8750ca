// A UI picture: a sprite (plain white when none) tinted by the colour, drawn
// simple (stretched over the rectangle, optionally keeping its aspect), sliced
// (nine-slice: the borders keep their size) or filled (a part of it shown,
// horizontally or vertically, for progress bars).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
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
};

}  // namespace engine
