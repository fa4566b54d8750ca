#include "screens/popups/PopupUIHandler.h"

#include "engine/ui/Text.h"

namespace klondike {

namespace {
void Write(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
}  // namespace

void PopupUIHandler::SetTitle(std::string text) { Write(texts_.title, std::move(text)); }
void PopupUIHandler::SetMessage(std::string text) { Write(texts_.message, std::move(text)); }
void PopupUIHandler::SetPositiveButtonText(std::string text) { Write(texts_.positiveButton, std::move(text)); }
void PopupUIHandler::SetNegativeButtonText(std::string text) { Write(texts_.negativeButton, std::move(text)); }

}  // namespace klondike
