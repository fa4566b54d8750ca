// The two standard timings of card motion.
#pragma once

namespace klondike {

class AnimationParams {
 public:
  // One card move or flip, and the short fades.
  static constexpr float ANIMATION_DURATION = 0.2f;
  // The pause between successive cards of a group move.
  static constexpr float ANIMATION_INTERVAL = 0.02f;
};

}  // namespace klondike
