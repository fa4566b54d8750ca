// The table's sound cues. The sound repository implements it; the animation
// facade and the foundations call it. Unset (null) means silence.
#pragma once

namespace klondike {

class ISoundEffects {
 public:
  virtual ~ISoundEffects() = default;
  virtual void PlayMovingCard() = 0;
  virtual void PlayFlippingCard() = 0;
  virtual void PlayReplenish() = 0;
  virtual void PlayCardMovedToFoundation() = 0;
};

}  // namespace klondike
