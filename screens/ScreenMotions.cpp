#include "screens/ScreenMotions.h"

#include "engine/core/GameObject.h"
#include "screens/ScreenNavigator.h"

namespace klondike {

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;

AnimationClip ScreenMotions::Appear(engine::GameObject& screen, const ScreenMotion& motion) {
  const engine::TrackTiming timing{.duration = motion.duration, .ease = motion.ease};
  return AnimationClip{.tracks = {
                           AnimationTrack::Active(screen, true, 0.0f),
                           AnimationTrack::Alpha(screen, 1.0f, {.duration = motion.duration * 0.8f, .ease = Ease::OutQuad},
                                                 0.0f),
                           AnimationTrack::AnchoredPosition(screen, glm::vec2(0.0f), timing, motion.offset),
                           AnimationTrack::Scale(screen, glm::vec3(1.0f), timing, glm::vec3(motion.scale, motion.scale, 1.0f)),
                       }};
}

AnimationClip ScreenMotions::Disappear(engine::GameObject& screen, const ScreenMotion& motion) {
  const engine::TrackTiming timing{.duration = motion.duration, .ease = motion.ease};
  return AnimationClip{.tracks = {
                           AnimationTrack::Alpha(screen, 0.0f, {.duration = motion.duration, .ease = Ease::InQuad}),
                           AnimationTrack::AnchoredPosition(screen, motion.offset, timing),
                           AnimationTrack::Scale(screen, glm::vec3(motion.scale, motion.scale, 1.0f), timing),
                           AnimationTrack::Active(screen, false, motion.duration),
                       }};
}

ScreenStates ScreenMotions::Standard(ScreenID screen, engine::GameObject& object, ScreenNavigator& navigator) {
  ScreenStates states{.screen = screen};
  switch (screen) {
    case ScreenID::SPLASH:
      states.hide = Disappear(object, {.duration = 0.35f, .ease = Ease::InOutQuad});
      break;
    case ScreenID::MAIN:
      states.show = Appear(object, {.scale = 1.06f, .duration = 0.4f});
      states.show->events.push_back(navigator.EndEvent());
      states.hide = Disappear(object, {.scale = 0.94f, .duration = 0.3f, .ease = Ease::InCubic});
      break;
    case ScreenID::GAME:
      states.show = Appear(object, {.offset = {320.0f, 0.0f}, .duration = 0.4f});
      states.show->events.push_back(navigator.EndEvent());
      states.hide = Disappear(object, {.offset = {320.0f, 0.0f}, .duration = 0.3f, .ease = Ease::InCubic});
      break;
    case ScreenID::CONFIG:
    case ScreenID::STATS:
      states.showLayered = Appear(object, {.offset = {0.0f, -200.0f}, .duration = 0.35f});
      states.hideLayered = Disappear(object, {.offset = {0.0f, -200.0f}, .duration = 0.28f, .ease = Ease::InCubic});
      break;
    case ScreenID::END_GAME:
      states.showLayered = Appear(object, {.scale = 0.92f, .duration = 0.45f, .ease = Ease::OutBack});
      states.showLayered->events.push_back(navigator.StartEvent(0.0f));
      states.showLayered->events.push_back(navigator.EndEvent());
      states.hideLayered = Disappear(object, {.scale = 0.96f, .duration = 0.3f, .ease = Ease::InCubic});
      states.hideLayered->events.push_back(navigator.EndEvent());
      break;
    case ScreenID::NONE:
      break;
  }
  return states;
}

}  // namespace klondike
