// Whether a popup layout is shown, and how it appears: a component on every
// layout object. Showing and hiding take effect at once for the game (the
// popup is visible, its buttons' actions are cleared on hiding) and for the
// scene at the frame's structural point (Scene::Defer), where the object is
// switched to its last state of the frame, so a popup may hide itself or
// another be shown over the same layout from a button handler. Switched on,
// the layout fades in and its panel settles from a little smaller, on
// unscaled time. PopupLayoutBuilder adds it; BasePopup calls it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace klondike {

class PopupLayout : public engine::Component {
 public:
  static constexpr float APPEAR_SECONDS = 0.22f;

  // panel: the part that settles in (the whole layout when null).
  explicit PopupLayout(engine::Transform* panel = nullptr) : panel_(panel) {}

  bool IsShown() const { return shown_; }
  void Show();
  void Hide();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ScheduleSync();
  void ShowAppearance(float progress);

  engine::Transform* panel_;
  bool shown_ = false;
  bool syncPending_ = false;
  float appearTime_ = APPEAR_SECONDS;
};

}  // namespace klondike
