// The card mill: the high cards build a windmill, its sails turn once it
// stands, and the wind of the sails blows the cards left off the table. A
// figure of cards whose template names the sails' transform (the parent of
// the sails' world points). EndGameAnimation makes and destroys it.
#pragma once

#include <vector>

#include "animation/FigureOfCardsAnimation.h"

namespace engine {
class Transform;
}

namespace klondike {

class MillOfCardsAnimation : public FigureOfCardsAnimation {
 public:
  // Half a turn of the sails; the sails look the same after it, so the loop
  // that starts again from the first angle turns on without a jump.
  static constexpr float SAILS_HALF_TURN_SECONDS = 0.3f;

  static constexpr float DEFAULT_WIND_FORCE = 100.0f;

  explicit MillOfCardsAnimation(engine::Transform& animatedMillOfCardsPropeller,
                                float windForce = DEFAULT_WIND_FORCE)
      : animatedMillOfCardsPropeller_(animatedMillOfCardsPropeller), windForce_(windForce) {}
  MillOfCardsAnimation(engine::Transform& animatedMillOfCardsPropeller, float windForce, Settings settings)
      : FigureOfCardsAnimation(settings), animatedMillOfCardsPropeller_(animatedMillOfCardsPropeller),
        windForce_(windForce) {}

  engine::Transform& Propeller() const { return animatedMillOfCardsPropeller_; }
  float WindForce() const { return windForce_; }

 protected:
  void OnConstructionComplete(std::vector<Card*> cardsLeft) override { StartPropellerAnimation(cardsLeft); }

 private:
  // The sails turn for ever; each card left gets one push down and sideways.
  void StartPropellerAnimation(const std::vector<Card*>& cardsAffectedByWind);

  engine::Transform& animatedMillOfCardsPropeller_;
  float windForce_;
};

}  // namespace klondike
