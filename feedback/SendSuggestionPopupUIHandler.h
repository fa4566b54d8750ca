// The feedback form's texts and controls: the usual popup texts, the e-mail
// and suggestion inputs with their placeholders, and the send button, which
// shows the loading text and stops reacting while a sending is under way.
// A component on the feedback layout's object; SendSuggestionPopup writes and
// reads it.
#pragma once

#include <string>

#include "screens/popups/PopupUIHandler.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace klondike {

struct SuggestionInputs {
  engine::InputField* emailInput = nullptr;
  engine::Text* emailPlaceholder = nullptr;
  engine::InputField* suggestionInput = nullptr;
  engine::Text* suggestionPlaceholder = nullptr;
  engine::Button* sendButton = nullptr;  // its label is the positive button's text
};

class SendSuggestionPopupUIHandler : public PopupUIHandler {
 public:
  SendSuggestionPopupUIHandler(PopupTexts texts, SuggestionInputs inputs);

  void SetEmailInputPlaceHolder(std::string text);
  void SetSuggestionInputPlaceHolder(std::string text);
  void SetEmailInputText(std::string text);
  void SetSuggestionInputText(std::string text);
  std::string GetEmailInputText() const;
  std::string GetSuggestionInputText() const;

  // The send button stops reacting and reads the message.
  void showLoader(std::string message);
  // The send button reacts again and reads the message.
  void hideLoader(std::string message);

  const SuggestionInputs& Inputs() const { return inputs_; }

 private:
  SuggestionInputs inputs_;
};

}  // namespace klondike
