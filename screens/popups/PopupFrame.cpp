#include "screens/popups/PopupFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalBackground.h"
#include "engine/ui/Text.h"
#include "screens/popups/PopupEvents.h"
#include "screens/popups/PopupHandler.h"
#include "screens/popups/PopupLayout.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace klondike {

using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {
// The panel picture's shadow: 10 units above its face, 26 below.
constexpr float kShadowTop = 10.0f;
constexpr float kShadowBottom = 26.0f;
constexpr float kHeaderHeight = 130.0f;
constexpr float kNegativeButtonX = 205.0f;
}  // namespace

float PopupFrame::HeaderY() const { return height * 0.5f - kShadowTop - kHeaderHeight * 0.5f; }
float PopupFrame::ButtonY() const { return -height * 0.5f + kShadowBottom + 48.0f + BUTTON_HEIGHT * 0.5f; }
float PopupFrame::BodyTop() const { return height * 0.5f - kShadowTop - kHeaderHeight - 30.0f; }
float PopupFrame::BodyBottom() const { return ButtonY() + BUTTON_HEIGHT * 0.5f + 30.0f; }

PopupFrame PopupFrame::Make(ui::UiKit& kit, engine::Transform& parent, const char* name, float height,
                            PopupHandler& handler, IScreenSounds& sounds, engine::Text** title,
                            const EventsMaker& addEvents) {
  engine::GameObject& layout = kit.Element(parent, name, UiRect::Stretch());
  layout.AddComponent<engine::CanvasGroup>();
  engine::GameObject& shade = kit.Element(layout.GetTransform(), PopupLayoutBuilder::SHADE, UiRect::Stretch());
  shade.AddComponent<engine::Image>();
  shade.AddComponent<engine::ModalBackground>(UiColors::Shade)
      .SetTapAction([popups = handler.WeakSelf<PopupHandler>()] {
        if (auto handler = popups.lock()) handler->OnPopupBackgroundClick();
      });
  engine::Image& panel = kit.Picture(layout.GetTransform(), "Panel", UiSprite::PopupPanel,
                                     UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, {PANEL_WIDTH, height}));
  // The panel takes taps too, so that a tap on it is not one on the shade.
  panel.SetRaycastTarget(true);
  PopupEvents& events = addEvents ? addEvents(layout, sounds) : layout.AddComponent<PopupEvents>(sounds);
  layout.AddComponent<PopupLayout>(&panel.GetTransform());
  PopupFrame frame{layout, panel.GetTransform(), events, height};
  if (title) {
    *title = &kit.Label(frame.panel, "Title", {.role = UiTextRole::Title, .color = UiColors::White},
                        UiRect::At({0.5f, 0.5f}, {0.0f, frame.HeaderY()}, {PANEL_WIDTH - 300.0f, 100.0f}));
  }
  const float closeX = PANEL_WIDTH * 0.5f - 84.0f;
  kit.Button(frame.panel, PopupLayoutBuilder::CLOSE_BUTTON,
             {.look = UiButtonLook::Close,
              .action = [&events] { events.OnCloseButtonClick(); },
              .handlerName = "PopupEvents::OnCloseButtonClick"},
             kit.Place(UiRect::At({0.5f, 0.5f}, {closeX, frame.HeaderY() - 4.0f}, {104.0f, 112.0f})));
  return frame;
}

engine::Text& PopupFrame::AddMessage(ui::UiKit& kit) const {
  const float top = BodyTop(), bottom = BodyBottom();
  return kit.Label(
      panel, "Message", {.role = UiTextRole::Body, .color = UiColors::Ink, .wrap = true},
      UiRect::At({0.5f, 0.5f}, {0.0f, (top + bottom) * 0.5f}, {PANEL_WIDTH - 2.0f * BODY_INSET, top - bottom}));
}

ui::UiButton PopupFrame::AddPositiveButton(ui::UiKit& kit, bool withNegative) const {
  const float width = withNegative ? 380.0f : 440.0f;
  const float x = withNegative ? kNegativeButtonX : 0.0f;
  PopupEvents* positive = &events;
  return kit.Button(panel, PopupLayoutBuilder::POSITIVE_BUTTON,
                    {.look = UiButtonLook::Confirm,
                     .action = [positive] { positive->OnPositiveButtonClick(); },
                     .handlerName = "PopupEvents::OnPositiveButtonClick"},
                    kit.Place(UiRect::At({0.5f, 0.5f}, {x, ButtonY()}, {width, BUTTON_HEIGHT})));
}

ui::UiButton PopupFrame::AddNegativeButton(ui::UiKit& kit) const {
  PopupEvents* negative = &events;
  return kit.Button(panel, PopupLayoutBuilder::NEGATIVE_BUTTON,
                    {.look = UiButtonLook::Deny,
                     .action = [negative] { negative->OnNegativeButtonClick(); },
                     .handlerName = "PopupEvents::OnNegativeButtonClick"},
                    kit.Place(UiRect::At({0.5f, 0.5f}, {-kNegativeButtonX, ButtonY()}, {380.0f, BUTTON_HEIGHT})));
}

}  // namespace klondike
