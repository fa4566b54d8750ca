// What one screen plays on each of the navigator's layers: a clip per layer,
// or none where the screen never plays there. The clip's state is named after
// the screen. A clip that the screen graph relies on carries the navigator's
// start or end event (ScreenNavigator::StartEvent, EndEvent).
#pragma once

#include <optional>

#include "engine/anim/AnimationClip.h"
#include "game/ScreenID.h"

namespace klondike {

struct ScreenStates {
  ScreenID screen = ScreenID::NONE;
  std::optional<engine::AnimationClip> show;         // SHOW_SCREEN
  std::optional<engine::AnimationClip> hide;         // HIDE_SCREEN
  std::optional<engine::AnimationClip> showLayered;  // SHOW_LAYERED_SCREEN
  std::optional<engine::AnimationClip> hideLayered;  // HIDE_LAYERED_SCREEN
};

}  // namespace klondike
