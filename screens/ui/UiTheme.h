// The look every screen and popup shares: colours, text sizes and the font.
// Sizes are canvas units of the 1080 x 2220 reference screen, where one
// picture pixel of the interface art is one unit.
#pragma once

#include <glm/glm.hpp>

namespace klondike::ui {

struct UiColors {
  static inline const glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
  // Text on light panels and on the light buttons.
  static inline const glm::vec4 Ink{0.145f, 0.188f, 0.278f, 1.0f};
  static inline const glm::vec4 InkSoft{0.345f, 0.392f, 0.478f, 1.0f};
  // The selected draw mode's text on the yellow marker.
  static inline const glm::vec4 OnAccent{0.231f, 0.165f, 0.039f, 1.0f};
  static inline const glm::vec4 Accent{1.0f, 0.784f, 0.227f, 1.0f};
  static inline const glm::vec4 Shade{0.0f, 0.0f, 0.0f, 0.6f};
  static inline const glm::vec4 SplashTop{0.102f, 0.149f, 0.290f, 1.0f};
  static inline const glm::vec4 Transparent{1.0f, 1.0f, 1.0f, 0.0f};
};

struct UiFonts {
  static constexpr const char* FONT = "Default";
};

// Text sizes by role; a text shrinks down to minimum x its size to fit.
struct UiTextSizes {
  static constexpr int DISPLAY = 84;   // the play button
  static constexpr int TITLE = 58;     // popup and screen headers
  static constexpr int BUTTON = 50;    // button labels
  static constexpr int BODY = 44;      // popup messages
  static constexpr int LABEL = 46;     // option labels on the main screen
  static constexpr int CAPTION = 38;   // small print
  static constexpr float MINIMUM = 0.6f;
  // Button labels may get a little smaller: their width is fixed by the layout.
  static constexpr float BUTTON_MINIMUM = 0.56f;
};

}  // namespace klondike::ui
