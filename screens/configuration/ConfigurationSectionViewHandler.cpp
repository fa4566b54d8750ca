/*
 * Switches a section by its whole object, so everything beneath it follows, and can let the
 * edition's store reference decide.
 */
#include "screens/configuration/ConfigurationSectionViewHandler.h"

#include "engine/core/GameObject.h"
#include "settings/ProjectConfiguration.h"

namespace klondike {

void ConfigurationSectionViewHandler::SetEnable(bool enable) { Owner().SetActive(enable); }

void ConfigurationSectionViewHandler::DisplaySectionByCurrentFlavor() {
  SetEnable(ProjectConfiguration::GameFlavor().HasStoreReference);
}

}  // namespace klondike
