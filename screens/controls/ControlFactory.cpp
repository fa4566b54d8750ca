#include "screens/controls/ControlFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/controls/CustomToggle.h"
#include "screens/ui/UiKit.h"

namespace klondike {

CustomToggle& ControlFactory::Toggle(ui::UiKit& kit, engine::Transform& parent, std::string name,
                                     const ui::UiRect& place) {
  ui::UiRect rect = place;
  rect.size = {150.0f, 84.0f};
  engine::GameObject& object = kit.Element(parent, std::move(name), rect);
  object.AddComponent<engine::Image>(kit.Sprite(ui::UiSprite::SwitchTrackOff));
  // The knob's circle sits 2 units above the middle of its picture and the
  // track's face in the middle of its own: 2 units down centres them. It
  // starts at the off end: the left one, mirrored where the language reads
  // right to left.
  engine::Image& knob = kit.Picture(object.GetTransform(), "Knob", ui::UiSprite::SwitchKnob,
                                    kit.Place(ui::UiRect::At({0.0f, 0.5f}, {38.0f, -2.0f}, {76.0f, 80.0f})));
  auto& toggle = object.AddComponent<CustomToggle>(
      kit.Sprite(ui::UiSprite::SwitchTrackOn), kit.Sprite(ui::UiSprite::SwitchTrackOff),
      *knob.Owner().GetComponent<engine::RectTransform>(),
      kit.RightToLeft() ? CustomToggle::Reading::RightToLeft : CustomToggle::Reading::LeftToRight);
  kit.EnsureTouchTarget(object);
  return toggle;
}

}  // namespace klondike
