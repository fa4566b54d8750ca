// The magic wand's move, made for the player: the card rises out of its spot,
// turns face up, shines, and flies to its destination, where the move is
// recorded as a MAGIC_WAND movement; then its old spot lays its cards out
// again. One per use, made by GameAnimation::ShowMagicWand; it keeps itself
// alive through its tweens until its last callback.
//
// Timeline: the card rises from 0.3 s to 0.7 s, turns from 0.7 s to 0.9 s,
// shines from 0.9 s to 1.7 s, then flies (0.2 s after a 0.2 s delay); the end
// action runs once the old spot is re-laid.
#pragma once

#include <memory>

#include "animation/MagicWandAnimationParams.h"

namespace klondike {

class ICardGlints;

class MagicWandAnimation : public std::enable_shared_from_this<MagicWandAnimation> {
 public:
  static constexpr const char* TRIGGER_HIDE_CARD_SHINNING = "TRIGGER_HIDE_CARD_SHINNING";
  static constexpr float ELEVATION = 3.0f;
  static constexpr float ELEVATION_DELAY = 0.3f;
  static constexpr float ELEVATION_DURATION = 0.4f;
  static constexpr float SHINE_DURATION = 0.8f;
  static constexpr float SEND_DELAY = 0.2f;

  // The shine layer is borrowed from these light layers.
  explicit MagicWandAnimation(ICardGlints& lightLayers) : lightLayers_(lightLayers) {}

  // The card must lie on a spot; the destination must be set.
  void StartAnimation(MagicWandAnimationParams magicWandParams);

 private:
  // The card and every card lying on it are drawn above the dimming layer.
  void HighlightCardPile();
  void ElevateCard();
  void OnCardElevationAnimationEnd();
  void Shine();
  void SendCard();

  ICardGlints& lightLayers_;
  MagicWandAnimationParams params_;
  Card* animatedCard_ = nullptr;
  TableSpot* oldTableSpot_ = nullptr;
  TableSpot* tableSpotDestination_ = nullptr;
};

}  // namespace klondike
