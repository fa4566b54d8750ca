// A tip: shows the player a move without making it. Ghost copies of the cards
// that can move pulse under a highlight, glide together to the destination and
// vanish; the real cards never move, and are only drawn above the dimming
// layer while the tip lasts. One per tip, made by GameAnimation::ShowCardTip;
// it keeps itself alive through its tweens until its last callback.
//
// Timeline: the ghosts pulse at once and the start action runs; at 1.5 s the
// ghosts glide for 0.2 s; at 2.5 s the highlights fade, the end action runs,
// the real cards go back to their layer and the ghosts are destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "animation/CardHighlightAnimation.h"

namespace klondike {

class Card;
class TableSpot;

class TipAnimation : public std::enable_shared_from_this<TipAnimation> {
 public:
  using Action = std::function<void()>;

  static constexpr float GLIDE_DELAY = 1.5f;
  static constexpr float GLIDE_DURATION = 0.2f;
  // How long the ghosts rest on the destination before they vanish.
  static constexpr float REST_DURATION = 0.8f;

  // The cards that move together, top card first and the base card last (at
  // least one), and their destination.
  void StartAnimation(std::vector<Card*> possibleCardsToMove, TableSpot& newTableSpot, Action animationStartAction,
                      Action animationEndAction);

 private:
  // Ghost i copies card i, face up, drawn 1 + 2 (n - 1 - i) above it, and
  // carries ghost i - 1: the base's ghost carries them all.
  void CreateFakeCards(const std::vector<Card*>& cards);
  void HighlightCard(Card& fakeCard);
  // After the glide: the ghosts rest on the destination.
  void Rest();
  // The highlights fade, the end action runs, the real cards go back to their
  // layer and the ghosts are destroyed.
  void Vanish();
  void HideCards();

  std::vector<Card*> realCards_;
  Action animationEndAction_;
  std::vector<Card*> fakeCards_;
  int totalPossibleCardsToMove_ = 0;
  CardHighlightAnimation cardHighlightAnimation_;
};

}  // namespace klondike
