#include "screens/configuration/ConfigurationInfoSectionViewHandler.h"

#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void ConfigurationInfoSectionViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  headerText_.SetText(strings.Info);
  restorePurchasesText_.SetText(strings.RestorePurchases);
}

}  // namespace klondike
