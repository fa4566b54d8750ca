#include "screens/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace klondike::ui {
namespace {

struct Entry {
  const char* path;
  glm::vec4 border;  // left, bottom, right, top, in pixels
};

// Borders keep the rounded corners, the panels' headers and the buttons'
// gloss whole however far the middle stretches.
constexpr Entry kEntries[] = {
    {"Sprites/UI/Popup/panel", {56, 64, 56, 150}},
    {"Sprites/UI/Screen/panel", {56, 64, 56, 190}},
    {"Sprites/UI/EndGame/panel", {56, 64, 56, 210}},
    {"Sprites/UI/Popup/button_confirm", {60, 70, 60, 60}},
    {"Sprites/UI/Popup/button_deny", {60, 70, 60, 60}},
    {"Sprites/UI/Popup/button_warning", {60, 70, 60, 60}},
    {"Sprites/UI/Popup/button_close", {0, 0, 0, 0}},
    {"Sprites/UI/Main/play_button", {80, 90, 80, 80}},
    {"Sprites/UI/Main/wide_button", {70, 76, 70, 70}},
    {"Sprites/UI/Main/round_button", {83, 90, 83, 84}},  // drawn simple as a button, sliced as a card
    {"Sprites/UI/Controls/draw_mode_track", {56, 52, 56, 52}},
    {"Sprites/UI/Controls/draw_mode_marker", {56, 52, 56, 52}},
    {"Sprites/UI/Controls/switch_track_on", {0, 0, 0, 0}},
    {"Sprites/UI/Controls/switch_track_off", {0, 0, 0, 0}},
    {"Sprites/UI/Controls/switch_knob", {0, 0, 0, 0}},
    {"Sprites/UI/Controls/selector_marker", {8, 0, 8, 0}},
    {"Sprites/UI/Controls/selector_frame", {0, 0, 0, 0}},
    {"Sprites/UI/Main/settings", {0, 0, 0, 0}},
    {"Sprites/UI/Main/stats", {0, 0, 0, 0}},
    {"Sprites/UI/Main/share", {0, 0, 0, 0}},
    {"Sprites/UI/Main/more_games", {0, 0, 0, 0}},
    {"Sprites/UI/Main/draw_one", {0, 0, 0, 0}},
    {"Sprites/UI/Main/draw_three", {0, 0, 0, 0}},
    {"Sprites/UI/Main/vegas", {0, 0, 0, 0}},
    {"Sprites/UI/Common/back", {0, 0, 0, 0}},
    {"Sprites/UI/Common/close", {0, 0, 0, 0}},
    {"Sprites/UI/Common/check", {0, 0, 0, 0}},
    {"UI/Kit/spinner", {0, 0, 0, 0}},
};
static_assert(std::size(kEntries) == static_cast<std::size_t>(UiSprite::Count), "one entry per UiSprite, in its order");

// A 270 degree ring whose tail fades out, white, anti-aliased.
engine::SpritePtr DrawSpinner() {
  constexpr int kSize = 128;
  constexpr float kOuter = 58.0f, kInner = 44.0f, kPi = 3.14159265f;
  std::vector<std::uint8_t> rgba(std::size_t(kSize) * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = float(x) + 0.5f - kSize * 0.5f, dy = float(y) + 0.5f - kSize * 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float ring = std::clamp(std::min(kOuter - r, r - kInner) + 0.5f, 0.0f, 1.0f);
      // Angle from the top, clockwise, 0..1; the head is at the top.
      float turn = std::atan2(dx, -dy) / (2.0f * kPi);
      if (turn < 0.0f) turn += 1.0f;
      const float tail = turn < 0.75f ? turn / 0.75f : 0.0f;
      const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * ring * tail));
      std::uint8_t* p = &rgba[(std::size_t(y) * kSize + std::size_t(x)) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = alpha;
    }
  }
  return engine::SpriteLibrary::Add(kEntries[static_cast<std::size_t>(UiSprite::Spinner)].path, kSize, kSize, rgba);
}

}  // namespace

const char* UiSprites::PathOf(UiSprite sprite) { return kEntries[static_cast<std::size_t>(sprite)].path; }

engine::SpritePtr UiSprites::Get(UiSprite sprite) {
  const auto index = static_cast<std::size_t>(sprite);
  if (!tried_[index]) {
    tried_[index] = true;
    loaded_[index] = sprite == UiSprite::Spinner
                         ? DrawSpinner()
                         : engine::SpriteLibrary::Load(kEntries[index].path, {.border = kEntries[index].border});
  }
  return loaded_[index];
}

}  // namespace klondike::ui
