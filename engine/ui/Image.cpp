#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rect = Rect();
  glm::vec2 size = sprite_->PixelSize() * (100.0f / sprite_->PixelsPerUnit());
  rect.SetSizeWithCurrentAnchors(0, size.x);
  rect.SetSizeWithCurrentAnchors(1, size.y);
}

void Image::Draw(SpriteBatch& batch, const CanvasVisit& visit) {
  const glm::vec4 color = DrawColor(visit);
  if (color.a <= 0.0f) return;
  SpritePtr sprite = sprite_ ? sprite_ : SpriteLibrary::White();
  const glm::vec4 r = Rect().Rect();
  glm::vec2 low{r.x, r.y};
  glm::vec2 high{r.x + r.z, r.y + r.w};
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  if (type_ == ImageType::Sliced && sprite->HasBorder()) {
    // Borders in canvas units: a sprite of 100 pixels per unit maps one pixel to one unit.
    glm::vec4 border = sprite->Border() * (100.0f / sprite->PixelsPerUnit());
    batch.AddSlicedRect(m, low, high, *sprite, border, color);
    return;
  }
  glm::vec4 uv = sprite->UvRect();
  if (preserveAspect_ && sprite_) {
    glm::vec2 px = sprite->PixelSize();
    float aspect = px.x / px.y;
    glm::vec2 size = high - low;
    glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 centre = (low + high) * 0.5f;
    low = centre - fitted * 0.5f;
    high = centre + fitted * 0.5f;
  }
  if (cropToFill_ && sprite_ && type_ == ImageType::Simple) {
    // Keep the part of the picture with the rectangle's aspect, around the focus.
    const glm::vec2 px = sprite->PixelSize();
    const glm::vec2 size = high - low;
    if (size.x > 0.0f && size.y > 0.0f && px.x > 0.0f && px.y > 0.0f) {
      const float pictureAspect = px.x / px.y, rectAspect = size.x / size.y;
      glm::vec2 kept{1.0f};
      if (rectAspect > pictureAspect) {
        kept.y = pictureAspect / rectAspect;
      } else {
        kept.x = rectAspect / pictureAspect;
      }
      const glm::vec2 uvLow{uv.x, uv.y}, uvSpan{uv.z - uv.x, uv.w - uv.y};
      const glm::vec2 start = uvLow + uvSpan * (glm::vec2(1.0f) - kept) * glm::clamp(cropFocus_, 0.0f, 1.0f);
      uv = {start.x, start.y, start.x + uvSpan.x * kept.x, start.y + uvSpan.y * kept.y};
    }
  }
  if (type_ == ImageType::Filled) {
    if (fillAmount_ <= 0.0f) return;
    if (fill_ == FillDirection::Horizontal) {
      high.x = low.x + (high.x - low.x) * fillAmount_;
      uv.z = uv.x + (uv.z - uv.x) * fillAmount_;
    } else {
      high.y = low.y + (high.y - low.y) * fillAmount_;
      uv.w = uv.y + (uv.w - uv.y) * fillAmount_;
    }
  }
  batch.AddLocalRect(m, low, high, uv, color, *sprite->GetTexture());
}

}  // namespace engine
