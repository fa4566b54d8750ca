// The end-game screen's own animator: the new-record mark stamps itself onto
// the panel and then breathes gently until the screen resets it. A component
// on the end-game screen's object, beside the animator it plays (made by the
// builder with Controller); the screen's events call it.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace klondike {

class EndGameScreenAnimations : public engine::Component {
 public:
  static constexpr const char* SHOW_NEW_RECORD = "SHOW_NEW_RECORD";
  static constexpr const char* RESET_END_GAME_TRIGGER = "RESET_END_GAME_TRIGGER";
  // The other states: the mark away, and its breathing once stamped.
  static constexpr const char* NEW_RECORD_HIDDEN = "NEW_RECORD_HIDDEN";
  static constexpr const char* NEW_RECORD_SHOWN = "NEW_RECORD_SHOWN";
  static constexpr float STAMP_SECONDS = 0.35f;

  // The state machine of the mark: hidden by default; SHOW_NEW_RECORD stamps
  // it in and goes on to its breathing; the reset trigger hides it from any state.
  static engine::AnimatorController Controller(engine::GameObject& newRecordMark);

  void ShowNewRecord();
  void HideNewRecord();

 protected:
  void Awake() override;

 private:
  engine::Animator* animator_ = nullptr;
};

}  // namespace klondike
