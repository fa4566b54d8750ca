// Where a UI element sits in its parent, as one value: anchors, pivot,
// anchored position and size delta, with the few shapes the screens use and a
// horizontal mirror for right-to-left languages and the left-handed layout.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace klondike::ui {

struct UiRect {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};  // beyond the anchors' span

  // Of the given size, its pivot at `anchor` (fractions of the parent) moved by `position`.
  static UiRect At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
  // Over the whole parent, inset by the margins.
  static UiRect Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
  // Across the parent's width (inset by `inset` on each side), `height` tall,
  // its pivot at the vertical fraction `y` moved by `offset`.
  static UiRect Row(float y, float offset, float height, float inset = 0.0f);

  // The same place seen in a mirror standing on the parent's vertical axis.
  UiRect Mirrored() const;
  void ApplyTo(engine::RectTransform& rect) const;
};

}  // namespace klondike::ui
