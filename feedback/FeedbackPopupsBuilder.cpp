/*
 * Assembles two popup layouts from the UI kit and registers them with the popup handler. Each
 * layout function makes a frame, fills its body with labels, inputs and buttons, collects pointers
 * to them, and then hands these to a UI handler component on the layout object. Build stores both
 * layouts, inactive, and sets factories that wrap them in a new popup object for each call, so the
 * scene objects are built once and reused.
 */
#include "feedback/FeedbackPopupsBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "feedback/GameRatingPopup.h"
#include "feedback/SendSuggestionPopup.h"
#include "feedback/SendSuggestionPopupEvents.h"
#include "feedback/SendSuggestionPopupUIHandler.h"
#include "screens/ScreenRoot.h"
#include "screens/popups/PopupFrame.h"
#include "screens/popups/PopupHandler.h"
#include "screens/ui/UiKit.h"

namespace klondike {

using ui::UiAlign;
using ui::UiColors;
using ui::UiRect;
using ui::UiSprite;
using ui::UiTextRole;

namespace {

constexpr float kRatingHeight = 760.0f;
constexpr float kFeedbackHeight = 1320.0f;
// The panel's width less the body inset on both sides; titles, message and inputs share it so that
// their edges line up.
constexpr float kFieldWidth = PopupFrame::PANEL_WIDTH - 2.0f * PopupFrame::BODY_INSET;
constexpr int kEmailLimit = 254;
constexpr int kSuggestionLimit = 2000;

// The rating prompt: its title (two lines) over the body, the yes and no buttons.
engine::GameObject& RatingLayout(ui::UiKit& kit, engine::Transform& parent, PopupHandler& handler,
                                 IScreenSounds& sounds) {
  PopupTexts texts;
  // No title slot is passed here, since this layout makes its own title label below; the feedback
  // form passes one for the frame to fill.
  const PopupFrame frame =
      PopupFrame::Make(kit, parent, FeedbackPopupsBuilder::RATING_LAYOUT, kRatingHeight, handler, sounds, nullptr);
  // The title area starts 110 units above the body's top and runs to its bottom. The label is
  // placed by its centre and size: a top of 200 and a bottom of -100 would give centre 50 and
  // height 300.
  const float top = frame.BodyTop() + 110.0f, bottom = frame.BodyBottom();
  texts.title = &kit.Label(frame.panel, "Title", {.role = UiTextRole::Title, .color = UiColors::Ink, .wrap = true},
                           UiRect::At({0.5f, 0.5f}, {0.0f, (top + bottom) * 0.5f}, {kFieldWidth, top - bottom}));
  texts.positiveButton = frame.AddPositiveButton(kit, true).label;
  texts.negativeButton = frame.AddNegativeButton(kit).label;
  frame.layout.AddComponent<PopupUIHandler>(texts);
  return frame.layout;
}

// Pointers to components that belong to the scene objects; they are handed on to the form's UI
// handler.
struct Field {
  engine::InputField* input;
  engine::Text* placeholder;
};

// A framed text input with its placeholder; a multi-line one writes from its top.
Field TextField(ui::UiKit& kit, engine::Transform& panel, const char* name, float y, float height, bool multiLine,
                int limit) {
  engine::GameObject& field = kit.Element(panel, name, UiRect::At({0.5f, 0.5f}, {0.0f, y}, {kFieldWidth, height}));
  engine::Image& background = field.AddComponent<engine::Image>(kit.Sprite(UiSprite::ButtonDeny));
  background.SetType(engine::ImageType::Sliced);
  auto& input = field.AddComponent<engine::InputField>();
  // A long text stays inside its frame.
  field.AddComponent<engine::RectMask>();
  const UiRect inside = UiRect::Stretch(36.0f, 22.0f, 36.0f, 18.0f);
  // Typed text and placeholder share this style and the same inner rectangle, so the hint stands
  // where the typing will appear; only the colour differs. Wrapping follows multiLine, which keeps
  // the e-mail on one line.
  const ui::UiTextStyle style{
      .role = UiTextRole::Body, .color = UiColors::Ink, .align = UiAlign::Start, .wrap = multiLine};
  engine::Text& typed = kit.Label(field.GetTransform(), "Text", style, inside);
  ui::UiTextStyle hint = style;
  hint.color = UiColors::InkSoft;
  engine::Text& placeholder = kit.Label(field.GetTransform(), "Placeholder", hint, inside);
  // Tall inputs begin at the upper corner on the reading side, right for right-to-left languages.
  // Single-line inputs keep the alignment the kit gave them.
  if (multiLine) {
    const engine::TextAnchor anchor =
        kit.RightToLeft() ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
    typed.SetAlignment(anchor);
    placeholder.SetAlignment(anchor);
  }
  input.SetTextComponent(&typed);
  input.SetPlaceholder(&placeholder);
  input.SetMultiLine(multiLine);
  input.SetCharacterLimit(limit);
  return {&input, &placeholder};
}

// The feedback form: title, message, the e-mail and suggestion inputs, the send button.
engine::GameObject& FeedbackLayout(ui::UiKit& kit, engine::Transform& parent, PopupHandler& handler,
                                   IScreenSounds& sounds, const FeedbackServices& services) {
  PopupTexts texts;
  // The frame writes its title label into texts.title, and the callback makes the form's own
  // events component in place of a default one.
  const PopupFrame frame =
      PopupFrame::Make(kit, parent, FeedbackPopupsBuilder::FEEDBACK_LAYOUT, kFeedbackHeight, handler, sounds,
                       &texts.title, [](engine::GameObject& layout, IScreenSounds& sounds) -> PopupEvents& {
                         return layout.AddComponent<SendSuggestionPopupEvents>(sounds);
                       });
  const float top = frame.BodyTop();
  // Vertical positions are centres measured down from the body's top. The message covers 0 to 220
  // below it, the e-mail input 245 to 375, and the suggestion input takes the rest from 400 on, so
  // changing one height means moving its neighbours.
  texts.message = &kit.Label(frame.panel, "Message", {.role = UiTextRole::Body, .color = UiColors::Ink, .wrap = true},
                             UiRect::At({0.5f, 0.5f}, {0.0f, top - 110.0f}, {kFieldWidth, 220.0f}));
  SuggestionInputs inputs;
  const Field email =
      TextField(kit, frame.panel, FeedbackPopupsBuilder::EMAIL_INPUT, top - 310.0f, 130.0f, false, kEmailLimit);
  const float suggestionTop = top - 400.0f, suggestionBottom = frame.BodyBottom() - 10.0f;
  const Field suggestion =
      TextField(kit, frame.panel, FeedbackPopupsBuilder::SUGGESTION_INPUT, (suggestionTop + suggestionBottom) * 0.5f,
                suggestionTop - suggestionBottom, true, kSuggestionLimit);
  inputs.emailInput = email.input;
  inputs.emailPlaceholder = email.placeholder;
  inputs.suggestionInput = suggestion.input;
  inputs.suggestionPlaceholder = suggestion.placeholder;
  const ui::UiButton send = frame.AddPositiveButton(kit, false);
  texts.positiveButton = send.label;
  inputs.sendButton = &send.button;
  // Comes after all labels and inputs are made, because the handler receives the pointers as they
  // stand at this call.
  frame.layout.AddComponent<SendSuggestionPopupUIHandler>(texts, inputs);
  frame.layout.AddComponent<ReviewAlertService>(services.http, services.endpoint);
  return frame.layout;
}

}  // namespace

void FeedbackPopupsBuilder::Build(ScreenRoot& root, const FeedbackServices& services) {
  PopupHandler& handler = root.Popups();
  engine::Transform& parent = handler.GetTransform();
  // Starts from the handler's present layouts and changes two entries, so that the others survive
  // SetLayouts.
  PopupLayouts layouts = handler.Layouts();
  layouts.gameRatingPopup = &RatingLayout(root.Kit(), parent, handler, root.Sounds());
  layouts.sendSuggestionPopup = &FeedbackLayout(root.Kit(), parent, handler, root.Sounds(), services);
  layouts.gameRatingPopup->SetActive(false);
  layouts.sendSuggestionPopup->SetActive(false);
  handler.SetLayouts(layouts);
  // The factory runs long after Build has returned, so it captures the browser's address and not
  // the services reference. Both factories look up their layout through the handler when called.
  engine::InAppBrowser* browser = &services.browser;
  handler.SetRatingPopupFactory([browser](PopupHandler& popups, ScreenID screen) -> std::shared_ptr<BasePopup> {
    return std::make_shared<GameRatingPopup>(*popups.Layouts().gameRatingPopup, popups, screen, *browser);
  });
  handler.SetSendSuggestionPopupFactory([](PopupHandler& popups, ScreenID screen) -> std::shared_ptr<BasePopup> {
    return std::make_shared<SendSuggestionPopup>(*popups.Layouts().sendSuggestionPopup, screen);
  });
}

}  // namespace klondike
