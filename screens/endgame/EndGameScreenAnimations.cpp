#include "screens/endgame/EndGameScreenAnimations.h"

#include <cassert>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace klondike {

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;

engine::AnimatorController EndGameScreenAnimations::Controller(engine::GameObject& newRecordMark) {
  const glm::vec3 rest(1.0f);
  AnimationClip hidden{.tracks = {AnimationTrack::Active(newRecordMark, false, 0.0f),
                                  AnimationTrack::Alpha(newRecordMark, 0.0f)}};
  // Dropped onto the panel from larger, like a rubber stamp.
  AnimationClip stamp{
      .tracks = {AnimationTrack::Active(newRecordMark, true, 0.0f),
                 AnimationTrack::Alpha(newRecordMark, 1.0f, {.duration = STAMP_SECONDS * 0.6f}, 0.0f),
                 AnimationTrack::Scale(newRecordMark, rest, {.duration = STAMP_SECONDS, .ease = Ease::OutBack},
                                       glm::vec3(2.4f, 2.4f, 1.0f))}};
  AnimationClip breathe{
      .tracks = {AnimationTrack::Scale(newRecordMark, glm::vec3(1.06f, 1.06f, 1.0f), {.duration = 0.6f, .ease = Ease::InOutSine},
                                       rest),
                 AnimationTrack::Scale(newRecordMark, rest, {.delay = 0.6f, .duration = 0.6f, .ease = Ease::InOutSine})},
      .loop = true};
  engine::AnimatorLayer layer{.name = "NewRecord", .defaultState = NEW_RECORD_HIDDEN};
  layer.states.push_back({.name = NEW_RECORD_HIDDEN, .clip = std::move(hidden)});
  layer.states.push_back({.name = SHOW_NEW_RECORD, .clip = std::move(stamp)});
  layer.states.push_back({.name = NEW_RECORD_SHOWN, .clip = std::move(breathe)});
  layer.transitions.push_back({.from = SHOW_NEW_RECORD, .to = NEW_RECORD_SHOWN});
  layer.transitions.push_back({.from = "", .to = NEW_RECORD_HIDDEN, .trigger = RESET_END_GAME_TRIGGER});
  return engine::AnimatorController{.layers = {std::move(layer)}};
}

void EndGameScreenAnimations::Awake() {
  animator_ = Owner().GetComponent<engine::Animator>();
  assert(animator_ && "the end-game screen's animator sits on its object");
}

void EndGameScreenAnimations::ShowNewRecord() {
  // A reset asked for while the screen was already going away must not
  // take the mark of the next win.
  animator_->ResetTrigger(RESET_END_GAME_TRIGGER);
  animator_->Play(SHOW_NEW_RECORD);
}

void EndGameScreenAnimations::HideNewRecord() { animator_->SetTrigger(RESET_END_GAME_TRIGGER); }

}  // namespace klondike
