// The debug layout's texts and inputs: besides the usual four texts, the
// labels of the seed field and of the auto-complete switch (written at its
// creation), the seed field and the switch. On the debug layout's object.
#pragma once

#include "screens/popups/PopupUIHandler.h"

namespace engine {
class InputField;
}

namespace klondike {

class CustomToggle;

struct DebugModeInputs {
  engine::Text* gameSeedText = nullptr;
  engine::Text* autoCompleteText = nullptr;
  engine::InputField* inputField = nullptr;
  CustomToggle* alwaysAutoCompletableToggle = nullptr;
};

class DebugModePopupUIHandler : public PopupUIHandler {
 public:
  DebugModePopupUIHandler(PopupTexts texts, DebugModeInputs inputs) : PopupUIHandler(texts), inputs_(inputs) {}

  const DebugModeInputs& Inputs() const { return inputs_; }

 protected:
  void Awake() override;

 private:
  DebugModeInputs inputs_;
};

}  // namespace klondike
