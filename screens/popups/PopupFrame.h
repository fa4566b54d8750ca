// The frame every popup layout is built in: a layout object over the whole
// canvas with its shade (taps behind the panel go to the popup handler), the
// panel, the close button and the title, with the places of the body and of
// the button row. PopupLayoutBuilder builds the game's own layouts with it,
// and the rating prompt's and feedback form's builder builds theirs.
#pragma once

#include <functional>

#include "screens/ui/UiKit.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace klondike {

class IScreenSounds;
class PopupEvents;
class PopupHandler;

struct PopupFrame {
  static constexpr float PANEL_WIDTH = 920.0f;
  static constexpr float BUTTON_HEIGHT = 150.0f;
  static constexpr float BODY_INSET = 70.0f;

  // Adds the layout's PopupEvents (or a subclass of it) to the layout object.
  using EventsMaker = std::function<PopupEvents&(engine::GameObject& layout, IScreenSounds& sounds)>;

  // title: where to put the title text; null leaves the header without one.
  static PopupFrame Make(ui::UiKit& kit, engine::Transform& parent, const char* name, float height,
                         PopupHandler& handler, IScreenSounds& sounds, engine::Text** title,
                         const EventsMaker& addEvents = {});

  float HeaderY() const;
  float ButtonY() const;
  // The body between the header and the buttons.
  float BodyTop() const;
  float BodyBottom() const;

  // The message filling the body.
  engine::Text& AddMessage(ui::UiKit& kit) const;
  // The positive button alone in the middle, or on the end side when the
  // negative one is added on the start side.
  ui::UiButton AddPositiveButton(ui::UiKit& kit, bool withNegative) const;
  ui::UiButton AddNegativeButton(ui::UiKit& kit) const;

  engine::GameObject& layout;
  engine::Transform& panel;
  PopupEvents& events;
  float height;
};

}  // namespace klondike
