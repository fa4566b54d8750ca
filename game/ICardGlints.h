// Where the table's light layers come from: the glint shown over a card that
// reached a foundation and the shine around the card the magic wand lifts. The
// effect repository lends them from its pools; the table's motion shows them.
// The table builder's default has none to lend.
#pragma once

namespace engine {
class Transform;
}

namespace klondike {

class ICardGlints {
 public:
  virtual ~ICardGlints() = default;
  // A glint layer borrowed from its pool, active; null when none is available.
  virtual engine::Transform* GetAnimatedCardGlintLayer() = 0;
  // The shine layer borrowed from its pool, active, its animator glowing until
  // the trigger "TRIGGER_HIDE_CARD_SHINNING" hides it and hands it back; null
  // when none is available.
  virtual engine::Transform* GetAnimatedShinningLayer() = 0;
};

}  // namespace klondike
