// A text input: shows its entered text in a Text child, or the placeholder while
// it is empty. A click gives it focus and brings up the on-screen keyboard (SDL
// text input); typed text is added (filtered by the content type, cut at the
// character limit), Backspace removes the last character, Return ends the edit
// (or adds a line break in a multi-line field); a press elsewhere ends it too.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Email };

class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return text_; }
  // Replaces the text and reports the change to the value listener.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  Text* TextComponent() const { return textComponent_; }
  void SetTextComponent(Text* text) { textComponent_ = text; }
  Graphic* Placeholder() const { return placeholder_; }
  void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }

  // In characters (code points); 0 for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  InputContentType ContentType() const { return contentType_; }
  void SetContentType(InputContentType type) { contentType_ = type; }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void SetValueChangedListener(std::function<void(const std::string&)> listener) { valueChanged_ = std::move(listener); }
  void SetEndEditListener(std::function<void(const std::string&)> listener) { endEdit_ = std::move(listener); }

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Accepts(char32_t c) const;
  void Insert(const std::string& utf8);
  void RemoveLast();
  void Show();

  std::string text_;
  Text* textComponent_ = nullptr;
  Graphic* placeholder_ = nullptr;
  int characterLimit_ = 0;
  InputContentType contentType_ = InputContentType::Standard;
  bool multiLine_ = false;
  bool focused_ = false;
  double focusTime_ = 0.0;
  std::function<void(const std::string&)> valueChanged_;
  std::function<void(const std::string&)> endEdit_;
};

}  // namespace engine
