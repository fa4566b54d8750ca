#include "screens/configuration/ConfigurationVersionSectionViewHandler.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void ConfigurationVersionSectionViewHandler::LoadStaticTexts() {
  headerText_.SetText(GameStringsLoader::GetGameStrings().Version);
  versionText_.SetText(engine::DeviceInfo::Facts().appVersion);
}

}  // namespace klondike
