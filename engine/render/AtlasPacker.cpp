#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> AtlasPacker::Place(int w, int h) {
  int pw = w + 2 * padding_;
  int ph = h + 2 * padding_;
  if (pw > width_ || ph > height_) return std::nullopt;
  if (cursorX_ + pw > width_) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + ph > height_) return std::nullopt;
  glm::ivec2 at{cursorX_ + padding_, shelfY_ + padding_};
  cursorX_ += pw;
  shelfHeight_ = std::max(shelfHeight_, ph);
  return at;
}

void AtlasPacker::Reset() {
  shelfY_ = 0;
  shelfHeight_ = 0;
  cursorX_ = 0;
}

}  // namespace engine
