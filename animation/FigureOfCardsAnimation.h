// A figure of cards: the high cards fly one after another, kings first, to the
// world points of a template (at most 52) and stay there as the points'
// children; the cards beyond the points are the cards left. The maker's figure
// is one; the mill derives from it. EndGameAnimation makes the instance from
// its template once the camera looks at the table's background, and destroys
// it at Clear (after the deck has taken its cards back). Every tween is tagged.
#pragma once

#include <memory>
#include <vector>

#include "animation/AnimationIds.h"
#include "engine/core/Component.h"

namespace klondike {

class Card;
class WorldPoint;

class FigureOfCardsAnimation : public engine::Component {
 public:
  struct Settings {
    float cardMovementDuration = 0.3f;
    float cardMovementDelay = 0.1f;
  };

  FigureOfCardsAnimation();
  explicit FigureOfCardsAnimation(Settings settings) : settings_(settings) {}

  // Card i of the cards ordered by value (highest first, equal values in the
  // given order) flies to point i, starting 0.1 s after card i - 1; once the
  // last point's card has arrived, OnConstructionComplete gets the cards left.
  void StartConstructionAnimation(std::vector<Card*> cards);
  const std::vector<int>& AnimationsID() const { return ids_.AnimationsID(); }
  const std::vector<WorldPoint*>& BaseWorldPoints() const { return baseWorldPoints_; }

 protected:
  // Lines the figure up with the main camera in x and collects the active
  // world points of its tree, in hierarchy order. A template adds this
  // component after the points.
  void Awake() override;
  // The figure stands complete; the cards left stay where they lie.
  virtual void OnConstructionComplete(std::vector<Card*> cardsLeft);

 private:
  Settings settings_;
  std::vector<WorldPoint*> baseWorldPoints_;
  AnimationIds ids_;
};

}  // namespace klondike
