// Places rectangles on texture pages, shelf by shelf, leaving a pixel of padding
// around each so that linear filtering never bleeds a neighbour in. Used by the
// sprite library and by the text cache.
#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int padding = 1) : width_(width), height_(height), padding_(padding) {}

  // The top-left pixel of a free w x h area, or nothing when the page is full.
  std::optional<glm::ivec2> Place(int w, int h);
  void Reset();
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
  int padding_;
  int shelfY_ = 0;       // top of the current shelf
  int shelfHeight_ = 0;  // tallest rectangle on it
  int cursorX_ = 0;
};

}  // namespace engine
