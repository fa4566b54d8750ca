// A picture to draw: a rectangle of a texture (often an atlas page), its size in
// world units, its pivot and its nine-slice borders. Immutable once made and
// shared as std::shared_ptr<const Sprite>; SpriteLibrary loads them by path.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Texture;

struct SpriteSettings {
  // Pixels per world unit (a 100 px wide picture is one unit wide by default).
  float pixelsPerUnit = 100.0f;
  // Normalised pivot inside the rectangle: (0.5, 0.5) is the centre, (0, 0) the bottom left.
  glm::vec2 pivot{0.5f, 0.5f};
  // Nine-slice borders in pixels: left, bottom, right, top.
  glm::vec4 border{0.0f};
};

class Sprite {
 public:
  // rect is in texture pixels, x and y from the texture's top left.
  Sprite(std::string name, std::shared_ptr<Texture> texture, glm::ivec4 rect, SpriteSettings settings = {});

  // A sprite covering a whole texture.
  static std::shared_ptr<const Sprite> FromTexture(std::string name, std::shared_ptr<Texture> texture,
                                                   SpriteSettings settings = {});

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // x, y, width, height in texture pixels (y from the top).
  glm::ivec4 Rect() const { return rect_; }
  glm::vec2 PixelSize() const { return {float(rect_.z), float(rect_.w)}; }
  float PixelsPerUnit() const { return settings_.pixelsPerUnit; }
  glm::vec2 Pivot() const { return settings_.pivot; }
  glm::vec4 Border() const { return settings_.border; }
  bool HasBorder() const;
  // Size in world units.
  glm::vec2 WorldSize() const { return PixelSize() / settings_.pixelsPerUnit; }
  // Texture coordinates (u0, v0) of the bottom-left and (u1, v1) of the top-right corner.
  glm::vec4 UvRect() const;
  // About to be shown: its page starts decoding, to be uploaded before it is drawn.
  void Prefetch() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  glm::ivec4 rect_;
  SpriteSettings settings_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
