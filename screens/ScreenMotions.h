// The clips screens come and go with: a screen appears (switched on, fading
// in from an offset and a scale) or disappears (fading out towards them, then
// switched off), and the standard states of every screen built from them:
//   MAIN      zooms in / out and fades (0.4 s in, 0.3 s out); shown: end event
//   GAME      slides in from the right / out to it (0.4 s, 0.3 s); shown: end event
//   CONFIG, STATS   rise from below / sink (0.35 s, 0.28 s) over the current screen
//   END_GAME  settles in from smaller with a little overshoot (0.45 s):
//             start event when it begins, end event when it has settled;
//             closing (0.3 s) raises an end event
//   SPLASH    fades out (0.35 s); its intro is the splash screen's own
// Screens animate their own object's anchored position, scale and canvas
// group alpha, so a screen's parts may animate themselves freely.
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/tween/Ease.h"
#include "screens/ScreenStates.h"

namespace engine {
class GameObject;
}

namespace klondike {

class ScreenNavigator;

struct ScreenMotion {
  glm::vec2 offset{0.0f};  // canvas units away from the screen's place
  float scale = 1.0f;      // the scale away from it
  float duration = 0.35f;
  engine::Ease ease = engine::Ease::OutCubic;
};

class ScreenMotions {
 public:
  static engine::AnimationClip Appear(engine::GameObject& screen, const ScreenMotion& motion);
  static engine::AnimationClip Disappear(engine::GameObject& screen, const ScreenMotion& motion);
  static ScreenStates Standard(ScreenID screen, engine::GameObject& object, ScreenNavigator& navigator);
};

}  // namespace klondike
