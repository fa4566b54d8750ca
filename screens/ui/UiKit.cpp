#include "screens/ui/UiKit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ui/UiText.h"

namespace klondike::ui {
namespace {

constexpr float kTouchTargetMillimetres = 9.0f;

struct RoleLook {
  int size;
  bool bold;
};

RoleLook LookOf(UiTextRole role) {
  switch (role) {
    case UiTextRole::Display: return {UiTextSizes::DISPLAY, true};
    case UiTextRole::Title: return {UiTextSizes::TITLE, true};
    case UiTextRole::Button: return {UiTextSizes::BUTTON, true};
    case UiTextRole::Body: return {UiTextSizes::BODY, false};
    case UiTextRole::Label: return {UiTextSizes::LABEL, true};
    case UiTextRole::Caption: return {UiTextSizes::CAPTION, false};
  }
  return {UiTextSizes::BODY, false};
}

struct ButtonLook {
  std::optional<UiSprite> background;
  bool sliced;
  UiTextRole role;
  glm::vec4 labelColor;
  bool hasLabel;
};

ButtonLook LookOf(UiButtonLook look) {
  switch (look) {
    case UiButtonLook::Confirm: return {UiSprite::ButtonConfirm, true, UiTextRole::Button, UiColors::White, true};
    case UiButtonLook::Deny: return {UiSprite::ButtonDeny, true, UiTextRole::Button, UiColors::Ink, true};
    case UiButtonLook::Warning: return {UiSprite::ButtonWarning, true, UiTextRole::Button, UiColors::White, true};
    case UiButtonLook::Play: return {UiSprite::PlayButton, true, UiTextRole::Display, UiColors::White, true};
    case UiButtonLook::Wide: return {UiSprite::WideButton, true, UiTextRole::Button, UiColors::White, true};
    case UiButtonLook::Round: return {UiSprite::RoundButton, false, UiTextRole::Button, UiColors::White, false};
    case UiButtonLook::Close: return {UiSprite::ButtonClose, false, UiTextRole::Button, UiColors::White, false};
    case UiButtonLook::Plain: return {std::nullopt, false, UiTextRole::Button, UiColors::White, true};
  }
  return {std::nullopt, false, UiTextRole::Button, UiColors::White, true};
}

// The glossy buttons' face sits a few units above the middle of their picture
// (their shadow is below it); labels and icons are centred on the face.
constexpr float kFaceLift = 4.0f;

}  // namespace

UiKit::UiKit(engine::SystemLanguage language) : language_(language), rightToLeft_(UiText::IsRightToLeft(language)) {}

float UiKit::MinTouchSize() const {
  const auto* canvas = Owner().GetComponent<engine::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return kTouchTargetMillimetres / 25.4f * engine::Screen::Dpi() / scale;
}

engine::GameObject& UiKit::Element(engine::Transform& parent, std::string name, const UiRect& rect) {
  engine::GameObject& object = GetScene().CreateObject(std::move(name), &parent);
  rect.ApplyTo(object.AddComponent<engine::RectTransform>());
  return object;
}

engine::Image& UiKit::Picture(engine::Transform& parent, std::string name, UiSprite sprite, const UiRect& rect) {
  engine::Image& image = Element(parent, std::move(name), rect).AddComponent<engine::Image>(Sprite(sprite));
  image.SetRaycastTarget(false);
  if (const engine::SpritePtr& loaded = image.GetSprite(); loaded && loaded->HasBorder()) {
    image.SetType(engine::ImageType::Sliced);
  }
  return image;
}

engine::Image& UiKit::Fill(engine::Transform& parent, std::string name, glm::vec4 color, const UiRect& rect) {
  engine::Image& image = Element(parent, std::move(name), rect).AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

engine::Text& UiKit::Label(engine::Transform& parent, std::string name, const UiTextStyle& style, const UiRect& rect) {
  const RoleLook look = LookOf(style.role);
  const int size = style.size > 0 ? style.size : look.size;
  engine::Text& text = Element(parent, std::move(name), rect).AddComponent<engine::Text>();
  text.SetFont(UiFonts::FONT);
  text.SetFontSize(size);
  text.SetBold(look.bold);
  text.SetColor(style.color);
  text.SetWrap(style.wrap);
  text.SetRaycastTarget(false);
  const float minimum = style.minimum > 0.0f ? style.minimum : UiTextSizes::MINIMUM;
  text.SetAutoSize(true, static_cast<int>(std::lround(float(size) * minimum)), size);
  UiAlign align = style.align;
  if (rightToLeft_ && align != UiAlign::Center) align = align == UiAlign::Start ? UiAlign::End : UiAlign::Start;
  switch (align) {
    case UiAlign::Start: text.SetAlignment(engine::TextAnchor::MiddleLeft); break;
    case UiAlign::Center: text.SetAlignment(engine::TextAnchor::MiddleCenter); break;
    case UiAlign::End: text.SetAlignment(engine::TextAnchor::MiddleRight); break;
  }
  return text;
}

UiButton UiKit::Button(engine::Transform& parent, std::string name, const UiButtonSettings& settings, const UiRect& rect) {
  const ButtonLook look = LookOf(settings.look);
  engine::GameObject& object = Element(parent, std::move(name), rect);
  engine::Image& background = object.AddComponent<engine::Image>();
  if (look.background) {
    background.SetSprite(Sprite(*look.background));
    if (look.sliced) background.SetType(engine::ImageType::Sliced);
  } else {
    background.SetColor(UiColors::Transparent);
  }
  engine::Button& button = object.AddComponent<engine::Button>();
  button.SetTargetGraphic(&background);
  if (settings.action) button.SetClickAction(settings.action, settings.handlerName);

  UiButton parts{button, background};
  const bool round = settings.look == UiButtonLook::Round || settings.look == UiButtonLook::Close;
  const float side = round ? std::min(rect.size.x, rect.size.y) * 0.5f : std::min(rect.size.y * 0.55f, 96.0f);
  if (settings.icon) {
    const UiRect place = round ? UiRect::At({0.5f, 0.5f}, {0.0f, kFaceLift}, {side, side})
                               : Place(UiRect::At({0.0f, 0.5f}, {48.0f + side * 0.5f, kFaceLift}, {side, side}));
    parts.icon = &Picture(object.GetTransform(), "Icon", *settings.icon, place);
    parts.icon->SetPreserveAspect(true);
  }
  if (look.hasLabel) {
    const float startInset = parts.icon ? 48.0f + side + 20.0f : 36.0f;
    const UiRect place = Place(UiRect::Stretch(startInset, 14.0f - kFaceLift, 36.0f, 14.0f + kFaceLift));
    parts.label = &Label(object.GetTransform(), "Label",
                         {.role = look.role, .color = look.labelColor, .minimum = UiTextSizes::BUTTON_MINIMUM}, place);
  }
  EnsureTouchTarget(object);
  return parts;
}

void UiKit::EnsureTouchTarget(engine::GameObject& control) {
  auto* rect = control.GetComponent<engine::RectTransform>();
  assert(rect && rect->AnchorMin() == rect->AnchorMax() && "a touch target needs a fixed size");
  const float minimum = MinTouchSize();
  const glm::vec2 size = rect->SizeDelta();
  const glm::vec2 grow = glm::max(glm::vec2(minimum) - size, glm::vec2(0.0f)) * 0.5f;
  if (grow.x <= 0.0f && grow.y <= 0.0f) return;
  engine::Image& area = Fill(control.GetTransform(), "TouchArea", UiColors::Transparent,
                             UiRect::Stretch(-grow.x, -grow.y, -grow.x, -grow.y));
  area.SetRaycastTarget(true);
  // Behind the control's own pictures, which draw over it.
  area.GetTransform().SetAsFirstSibling();
}

}  // namespace klondike::ui
