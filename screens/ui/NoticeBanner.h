// A short notice at the bottom of the screen over everything (the computer's
// share sheet tells the player the text went to the clipboard): it fades in,
// stays a moment and fades out, on unscaled time. A component on its own
// object under the screen root's "Notices"; Build makes one.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

namespace klondike::ui {

class UiKit;

class NoticeBanner : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.25f;
  static constexpr float HOLD_SECONDS = 2.4f;

  NoticeBanner(engine::CanvasGroup& group, engine::Text& text) : group_(group), text_(text) {}

  static NoticeBanner& Build(UiKit& kit, engine::Transform& parent);

  void Show(std::string text);
  bool IsShowing() const { return shownFor_ >= 0.0f; }

 protected:
  void Update() override;

 private:
  engine::CanvasGroup& group_;
  engine::Text& text_;
  float shownFor_ = -1.0f;
};

}  // namespace klondike::ui
