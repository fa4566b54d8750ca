// The interface's building blocks, so that every screen and popup gets the
// same pictures, texts, buttons and touch targets: a component on the
// interface's canvas object, made by ScreenRoot; screen and popup builders
// call it while they build their scene content.
//
// Texts shrink to fit their rectangle (down to UiTextSizes::MINIMUM of their
// size) so that every shipped language fits. Buttons are at least 9 mm
// square to the finger on this screen's density: a smaller picture gets an
// invisible touch area around it. In a right-to-left language Place mirrors a
// rectangle and Start/End alignments swap sides.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"
#include "screens/ui/UiRect.h"
#include "screens/ui/UiSprites.h"
#include "screens/ui/UiTheme.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace klondike::ui {

enum class UiTextRole { Display, Title, Button, Body, Label, Caption };
enum class UiAlign { Start, Center, End };

struct UiTextStyle {
  UiTextRole role = UiTextRole::Body;
  glm::vec4 color = UiColors::Ink;
  UiAlign align = UiAlign::Center;
  bool wrap = false;
  int size = 0;          // 0: the role's size
  float minimum = 0.0f;  // the least share of the size it shrinks to; 0: UiTextSizes::MINIMUM
};

enum class UiButtonLook { Confirm, Deny, Warning, Play, Wide, Round, Close, Plain };

struct UiButtonSettings {
  UiButtonLook look = UiButtonLook::Confirm;
  // Runs on a click; an error escaping it is reported under handlerName.
  std::function<void()> action;
  std::string handlerName;
  // Round buttons show it in the middle, wide ones at their start.
  std::optional<UiSprite> icon;
};

struct UiButton {
  engine::Button& button;
  engine::Image& background;
  engine::Text* label = nullptr;  // none on round and close buttons
  engine::Image* icon = nullptr;
};

class UiKit : public engine::Component {
 public:
  explicit UiKit(engine::SystemLanguage language);

  engine::SpritePtr Sprite(UiSprite sprite) { return sprites_.Get(sprite); }
  engine::SystemLanguage Language() const { return language_; }
  bool RightToLeft() const { return rightToLeft_; }
  // The rectangle as given in a left-to-right language, mirrored in a right-to-left one.
  UiRect Place(const UiRect& rect) const { return rightToLeft_ ? rect.Mirrored() : rect; }
  // 9 mm in canvas units at the screen's density and the canvas's scale now.
  float MinTouchSize() const;

  engine::GameObject& Element(engine::Transform& parent, std::string name, const UiRect& rect);
  engine::Image& Picture(engine::Transform& parent, std::string name, UiSprite sprite, const UiRect& rect);
  engine::Image& Fill(engine::Transform& parent, std::string name, glm::vec4 color, const UiRect& rect);
  engine::Text& Label(engine::Transform& parent, std::string name, const UiTextStyle& style, const UiRect& rect);
  UiButton Button(engine::Transform& parent, std::string name, const UiButtonSettings& settings, const UiRect& rect);
  // Gives a small control an invisible touch area of at least MinTouchSize
  // around its middle; its rectangle must have a fixed size (point anchors).
  void EnsureTouchTarget(engine::GameObject& control);

 private:
  UiSprites sprites_;
  engine::SystemLanguage language_;
  bool rightToLeft_;
};

}  // namespace klondike::ui
