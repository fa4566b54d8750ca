#include "screens/popups/PopupLayoutBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalBackground.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/controls/CustomToggle.h"
#include "screens/popups/DebugModePopupUIHandler.h"
#include "screens/popups/PopupEvents.h"
#include "screens/popups/PopupLayout.h"
#include "screens/popups/PopupUIHandler.h"
#include "screens/controls/ControlFactory.h"
#include "screens/ui/Spinner.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using ui::UiAlign;
using ui::UiButtonLook;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {

constexpr float kPanelWidth = 920.0f;
// The panel picture's shadow: 10 units above its face, 26 below.
constexpr float kShadowTop = 10.0f;
constexpr float kShadowBottom = 26.0f;
constexpr float kHeaderHeight = 130.0f;
constexpr float kButtonHeight = 150.0f;
constexpr float kBodyInset = 70.0f;

struct Frame {
  engine::GameObject& layout;
  engine::Transform& panel;
  PopupEvents& events;
  float height;

  float HeaderY() const { return height * 0.5f - kShadowTop - kHeaderHeight * 0.5f; }
  float ButtonY() const { return -height * 0.5f + kShadowBottom + 48.0f + kButtonHeight * 0.5f; }
  // The body between the header and the buttons.
  float BodyTop() const { return height * 0.5f - kShadowTop - kHeaderHeight - 30.0f; }
  float BodyBottom() const { return ButtonY() + kButtonHeight * 0.5f + 30.0f; }
};

// A layout object over the whole canvas with its shade, a panel of the given
// height, the close button and the title.
Frame MakeFrame(ui::UiKit& kit, engine::Transform& parent, const char* name, float height, PopupHandler& handler,
                IScreenSounds& sounds, engine::Text** title) {
  engine::GameObject& layout = kit.Element(parent, name, UiRect::Stretch());
  layout.AddComponent<engine::CanvasGroup>();
  engine::GameObject& shade = kit.Element(layout.GetTransform(), PopupLayoutBuilder::SHADE, UiRect::Stretch());
  shade.AddComponent<engine::Image>();
  shade.AddComponent<engine::ModalBackground>(UiColors::Shade).SetTapAction([popups = handler.WeakSelf<PopupHandler>()] {
    if (auto handler = popups.lock()) handler->OnPopupBackgroundClick();
  });
  engine::Image& panel = kit.Picture(layout.GetTransform(), "Panel", UiSprite::PopupPanel,
                                     UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, {kPanelWidth, height}));
  // The panel takes taps too, so that a tap on it is not one on the shade.
  panel.SetRaycastTarget(true);
  auto& events = layout.AddComponent<PopupEvents>(sounds);
  layout.AddComponent<PopupLayout>(&panel.GetTransform());
  Frame frame{layout, panel.GetTransform(), events, height};
  if (title) {
    *title = &kit.Label(frame.panel, "Title", {.role = UiTextRole::Title, .color = UiColors::White},
                        UiRect::At({0.5f, 0.5f}, {0.0f, frame.HeaderY()}, {kPanelWidth - 300.0f, 100.0f}));
  }
  const float closeX = kPanelWidth * 0.5f - 84.0f;
  kit.Button(frame.panel, PopupLayoutBuilder::CLOSE_BUTTON,
             {.look = UiButtonLook::Close,
              .action = [&events] { events.OnCloseButtonClick(); },
              .handlerName = "PopupEvents::OnCloseButtonClick"},
             kit.Place(UiRect::At({0.5f, 0.5f}, {closeX, frame.HeaderY() - 4.0f}, {104.0f, 112.0f})));
  return frame;
}

engine::Text& Message(ui::UiKit& kit, const Frame& frame) {
  const float top = frame.BodyTop(), bottom = frame.BodyBottom();
  return kit.Label(frame.panel, "Message", {.role = UiTextRole::Body, .color = UiColors::Ink, .wrap = true},
                   UiRect::At({0.5f, 0.5f}, {0.0f, (top + bottom) * 0.5f},
                              {kPanelWidth - 2.0f * kBodyInset, top - bottom}));
}

// The positive button alone in the middle, or on the end side with the
// negative one on the start side.
void Buttons(ui::UiKit& kit, const Frame& frame, bool withNegative, engine::Text*& positive, engine::Text*& negative) {
  PopupEvents& events = frame.events;
  const float width = withNegative ? 380.0f : 440.0f;
  const float x = withNegative ? 205.0f : 0.0f;
  positive = kit.Button(frame.panel, PopupLayoutBuilder::POSITIVE_BUTTON,
                        {.look = UiButtonLook::Confirm,
                         .action = [&events] { events.OnPositiveButtonClick(); },
                         .handlerName = "PopupEvents::OnPositiveButtonClick"},
                        kit.Place(UiRect::At({0.5f, 0.5f}, {x, frame.ButtonY()}, {width, kButtonHeight})))
                 .label;
  if (!withNegative) return;
  negative = kit.Button(frame.panel, PopupLayoutBuilder::NEGATIVE_BUTTON,
                        {.look = UiButtonLook::Deny,
                         .action = [&events] { events.OnNegativeButtonClick(); },
                         .handlerName = "PopupEvents::OnNegativeButtonClick"},
                        kit.Place(UiRect::At({0.5f, 0.5f}, {-x, frame.ButtonY()}, {width, kButtonHeight})))
                 .label;
}

engine::GameObject& Notice(ui::UiKit& kit, engine::Transform& parent, const char* name, bool withNegative,
                           float height, PopupHandler& handler, IScreenSounds& sounds) {
  PopupTexts texts;
  Frame frame = MakeFrame(kit, parent, name, height, handler, sounds, &texts.title);
  texts.message = &Message(kit, frame);
  Buttons(kit, frame, withNegative, texts.positiveButton, texts.negativeButton);
  frame.layout.AddComponent<PopupUIHandler>(texts);
  return frame.layout;
}

engine::GameObject& Loading(ui::UiKit& kit, engine::Transform& parent, PopupHandler& handler, IScreenSounds& sounds) {
  engine::GameObject& layout = kit.Element(parent, PopupLayoutBuilder::LOADING_LAYOUT, UiRect::Stretch());
  layout.AddComponent<engine::CanvasGroup>();
  engine::GameObject& shade = kit.Element(layout.GetTransform(), PopupLayoutBuilder::SHADE, UiRect::Stretch());
  shade.AddComponent<engine::Image>();
  shade.AddComponent<engine::ModalBackground>(UiColors::Shade).SetTapAction([popups = handler.WeakSelf<PopupHandler>()] {
    if (auto handler = popups.lock()) handler->OnPopupBackgroundClick();
  });
  // A dark card with the turning ring over the message.
  engine::Image& card = kit.Picture(layout.GetTransform(), "Box", UiSprite::RoundButton,
                                    UiRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 350.0f}));
  card.SetRaycastTarget(true);
  engine::Transform& box = card.GetTransform();
  engine::Image& ring = kit.Picture(box, "Spinner", UiSprite::Spinner, UiRect::At({0.5f, 0.5f}, {0, 62}, {128, 128}));
  ring.SetColor(UiColors::Accent);
  ring.Owner().AddComponent<ui::Spinner>();
  PopupTexts texts;
  texts.message = &kit.Label(box, "Message", {.role = UiTextRole::Title, .color = UiColors::White},
                             UiRect::At({0.5f, 0.5f}, {0, -88}, {500, 90}));
  layout.AddComponent<PopupUIHandler>(texts);
  layout.AddComponent<PopupEvents>(sounds);
  layout.AddComponent<PopupLayout>(&box);
  return layout;
}

engine::GameObject& Debug(ui::UiKit& kit, engine::Transform& parent, PopupHandler& handler, IScreenSounds& sounds) {
  PopupTexts texts;
  Frame frame = MakeFrame(kit, parent, PopupLayoutBuilder::DEBUG_LAYOUT, 940.0f, handler, sounds, &texts.title);
  const float top = frame.BodyTop();
  DebugModeInputs inputs;
  inputs.gameSeedText = &kit.Label(frame.panel, "GameSeedLabel", {.role = UiTextRole::Body, .color = UiColors::Ink},
                                   UiRect::At({0.5f, 0.5f}, {0.0f, top - 40.0f}, {kPanelWidth - 2.0f * kBodyInset, 80.0f}));

  engine::GameObject& field = kit.Element(frame.panel, "SeedField", UiRect::At({0.5f, 0.5f}, {0.0f, top - 150.0f}, {600.0f, 140.0f}));
  engine::Image& fieldBackground = field.AddComponent<engine::Image>(kit.Sprite(UiSprite::ButtonDeny));
  fieldBackground.SetType(engine::ImageType::Sliced);
  auto& input = field.AddComponent<engine::InputField>();
  engine::Text& typed = kit.Label(field.GetTransform(), "Text", {.role = UiTextRole::Title, .color = UiColors::Ink},
                                  UiRect::Stretch(40.0f, 18.0f, 40.0f, 10.0f));
  engine::Text& placeholder = kit.Label(field.GetTransform(), "Placeholder",
                                        {.role = UiTextRole::Title, .color = UiColors::InkSoft},
                                        UiRect::Stretch(40.0f, 18.0f, 40.0f, 10.0f));
  placeholder.SetText("0");
  input.SetTextComponent(&typed);
  input.SetPlaceholder(&placeholder);
  input.SetContentType(engine::InputContentType::IntegerNumber);
  input.SetCharacterLimit(11);
  inputs.inputField = &input;
  kit.EnsureTouchTarget(field);

  const float rowY = top - 345.0f;
  inputs.autoCompleteText = &kit.Label(frame.panel, "AutoCompleteLabel",
                                       {.role = UiTextRole::Label, .color = UiColors::Ink, .align = UiAlign::Start},
                                       kit.Place(UiRect::At({0.5f, 0.5f}, {-100.0f, rowY}, {580.0f, 100.0f})));
  inputs.alwaysAutoCompletableToggle =
      &ControlFactory::Toggle(kit, frame.panel, "AutoCompleteToggle", kit.Place(UiRect::At({0.5f, 0.5f}, {300.0f, rowY}, {})));

  Buttons(kit, frame, true, texts.positiveButton, texts.negativeButton);
  frame.layout.AddComponent<DebugModePopupUIHandler>(texts, inputs);
  return frame.layout;
}

}  // namespace

PopupLayouts PopupLayoutBuilder::Build(ui::UiKit& kit, engine::Transform& parent, PopupHandler& handler,
                                       IScreenSounds& sounds) {
  PopupLayouts layouts;
  layouts.okPopup = &Notice(kit, parent, OK_LAYOUT, false, 620.0f, handler, sounds);
  layouts.yesNoPopup = &Notice(kit, parent, YES_NO_LAYOUT, true, 680.0f, handler, sounds);
  layouts.loadingPopup = &Loading(kit, parent, handler, sounds);
  layouts.inputGameSeedPopup = &Debug(kit, parent, handler, sounds);
  for (engine::GameObject* layout :
       {layouts.okPopup, layouts.yesNoPopup, layouts.loadingPopup, layouts.inputGameSeedPopup}) {
    layout->SetActive(false);
  }
  handler.SetLayouts(layouts);
  return layouts;
}

}  // namespace klondike
