// Turns its object clockwise at a steady pace on unscaled time, so a loading
// ring keeps turning while an advert freezes the game.
#pragma once

#include "engine/core/Component.h"

namespace klondike::ui {

class Spinner : public engine::Component {
 public:
  explicit Spinner(float turnsPerSecond = 1.1f) : turnsPerSecond_(turnsPerSecond) {}

 protected:
  void Update() override;

 private:
  float turnsPerSecond_;
  float angle_ = 0.0f;
};

}  // namespace klondike::ui
