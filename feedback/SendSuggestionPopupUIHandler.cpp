/*
 * Writes and reads the feedback form's controls through the pointers in inputs_, and switches the
 * send button between waiting and ready. showLoader leaves the button off until hideLoader is
 * called, so a failed sending that keeps the form open has to end with hideLoader.
 */
#include "feedback/SendSuggestionPopupUIHandler.h"

#include <cassert>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace klondike {

SendSuggestionPopupUIHandler::SendSuggestionPopupUIHandler(PopupTexts texts, SuggestionInputs inputs)
    : PopupUIHandler(texts), inputs_(inputs) {
  // The placeholders are left out of this check because their setters accept null; the inputs and
  // the button are used later without a test.
  assert(inputs_.emailInput && inputs_.suggestionInput && inputs_.sendButton &&
         "the feedback layout has both inputs and the send button");
}

void SendSuggestionPopupUIHandler::SetEmailInputPlaceHolder(std::string text) {
  if (inputs_.emailPlaceholder) inputs_.emailPlaceholder->SetText(std::move(text));
}

void SendSuggestionPopupUIHandler::SetSuggestionInputPlaceHolder(std::string text) {
  if (inputs_.suggestionPlaceholder) inputs_.suggestionPlaceholder->SetText(std::move(text));
}

void SendSuggestionPopupUIHandler::SetEmailInputText(std::string text) { inputs_.emailInput->SetText(std::move(text)); }

void SendSuggestionPopupUIHandler::SetSuggestionInputText(std::string text) {
  inputs_.suggestionInput->SetText(std::move(text));
}

std::string SendSuggestionPopupUIHandler::GetEmailInputText() const { return inputs_.emailInput->GetText(); }

std::string SendSuggestionPopupUIHandler::GetSuggestionInputText() const { return inputs_.suggestionInput->GetText(); }

void SendSuggestionPopupUIHandler::showLoader(std::string message) {
  inputs_.sendButton->SetInteractable(false);
  SetPositiveButtonText(std::move(message));
}

// Also serves as the reset when the form is shown, where the button may never have been switched
// off.
void SendSuggestionPopupUIHandler::hideLoader(std::string message) {
  inputs_.sendButton->SetInteractable(true);
  SetPositiveButtonText(std::move(message));
}

}  // namespace klondike
