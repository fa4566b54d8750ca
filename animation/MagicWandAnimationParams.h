// What a magic-wand show needs: the card to move, where it goes, and the two
// actions that frame the show (the facade's dimming layer in and out).
#pragma once

#include <functional>

namespace klondike {

class Card;
class TableSpot;

struct MagicWandAnimationParams {
  klondike::Card* Card = nullptr;
  TableSpot* TableSpotDestination = nullptr;
  std::function<void()> AnimationStartAction;
  std::function<void()> AnimationEndAction;
};

}  // namespace klondike
