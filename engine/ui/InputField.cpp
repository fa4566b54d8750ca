#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Code points of a UTF-8 string with the byte where each begins.
std::vector<std::pair<char32_t, std::size_t>> CodePoints(const std::string& s) {
  std::vector<std::pair<char32_t, std::size_t>> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.emplace_back(cp, i);
    i += std::size_t(length);
  }
  return out;
}

}  // namespace

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (valueChanged_) valueChanged_(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() {
  if (auto* events = EventSystem::Current()) events->SetSelected(&Owner());
  if (!focused_) {
    focused_ = true;
    focusTime_ = GetScene().GetTime().UnscaledTime();
    Input::StartTextInput();
  }
  Show();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  Input::StopTextInput();
  if (auto* events = EventSystem::Current(); events && events->Selected() == &Owner()) events->SetSelected(nullptr);
  Show();
  if (endEdit_) endEdit_(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

bool InputField::Accepts(char32_t c) const {
  if (c < 0x20 && !(multiLine_ && c == '\n')) return false;
  const bool digit = c >= '0' && c <= '9';
  switch (contentType_) {
    case InputContentType::Standard: return true;
    case InputContentType::IntegerNumber: return digit || ((c == '-' || c == '+') && text_.empty());
    case InputContentType::DecimalNumber:
      return digit || ((c == '-' || c == '+') && text_.empty()) || (c == '.' && text_.find('.') == std::string::npos);
    case InputContentType::Alphanumeric: return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case InputContentType::Email: return c != ' ' && c != '\n';
  }
  return true;
}

void InputField::Insert(const std::string& utf8) {
  std::string added;
  int count = int(CodePoints(text_).size());
  for (auto [cp, at] : CodePoints(utf8)) {
    if (characterLimit_ > 0 && count >= characterLimit_) break;
    if (!Accepts(cp)) continue;
    std::size_t length = 1;
    while (at + length < utf8.size() && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) ++length;
    added += utf8.substr(at, length);
    text_ += utf8.substr(at, length);
    ++count;
  }
  if (!added.empty() && valueChanged_) valueChanged_(text_);
}

void InputField::RemoveLast() {
  auto points = CodePoints(text_);
  if (points.empty()) return;
  text_.erase(points.back().second);
  if (valueChanged_) valueChanged_(text_);
}

void InputField::Update() {
  if (!focused_) return;
  auto* events = EventSystem::Current();
  if (events && events->Selected() != &Owner()) {
    DeactivateInputField();
    return;
  }
  if (!Input::TypedText().empty()) Insert(Input::TypedText());
  if (Input::GetKeyDown(Key::Backspace)) RemoveLast();
  if (Input::GetKeyDown(Key::Return)) {
    if (multiLine_) {
      Insert("\n");
    } else {
      DeactivateInputField();
    }
  }
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  Show();
}

void InputField::Show() {
  if (placeholder_) placeholder_->Owner().SetActive(text_.empty() && !focused_);
  if (!textComponent_) return;
  std::string shown = text_;
  if (focused_) {
    // The caret blinks twice a second.
    double since = GetScene().GetTime().UnscaledTime() - focusTime_;
    if (std::fmod(since, 1.0) < 0.5) shown += "|";
  }
  if (textComponent_->GetText() != shown) textComponent_->SetText(shown);
}

}  // namespace engine
