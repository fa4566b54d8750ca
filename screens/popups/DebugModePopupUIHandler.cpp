#include "screens/popups/DebugModePopupUIHandler.h"

#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void DebugModePopupUIHandler::Awake() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  if (inputs_.gameSeedText) inputs_.gameSeedText->SetText(strings.GameSeedPopupMessage);
  if (inputs_.autoCompleteText) inputs_.autoCompleteText->SetText(strings.AutoCompletePopupTitle);
}

}  // namespace klondike
