// The pulsing highlight over a tip's ghost cards: the highlighter swells to
// maxAlpha and back, endlessly, until it is hidden. Made by the tip for each
// show; keeps no state, the tween engine keeps what its callbacks need.
#pragma once

namespace klondike {

class CardHighlighter;

class CardHighlightAnimation {
 public:
  // The peak alpha of the pulse.
  static constexpr float maxAlpha = 0.7f;
  // One swell, from transparent to the peak (a whole pulse takes twice as long).
  static constexpr float PULSE_DURATION = 0.4f;
  static constexpr float HIDE_DURATION = 0.2f;

  // Transparent, the card carrying the highlighter switched on, then the pulse.
  void StartAnimation(CardHighlighter& cardHighlighter);
  // Stops the pulse where it is (no completion) and fades the highlight out.
  void HideCardAndHighlighter(CardHighlighter& cardHighlighter);
};

}  // namespace klondike
