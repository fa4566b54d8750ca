// The ids a celebration tags its tweens with: 1, 2, 3 ... within one
// celebration object, each handed out once and remembered, so that the
// celebration can say which tweens are its own. Held by ClassicWindowsAnimation,
// BurnCardAnimation and FigureOfCardsAnimation.
#pragma once

#include <vector>

namespace klondike {

class AnimationIds {
 public:
  // The next id (the counter is raised first, so the first id is 1).
  int Next() {
    animationsID_.push_back(++currentTweenId_);
    return currentTweenId_;
  }
  const std::vector<int>& AnimationsID() const { return animationsID_; }

 private:
  std::vector<int> animationsID_;
  int currentTweenId_ = 0;
};

}  // namespace klondike
