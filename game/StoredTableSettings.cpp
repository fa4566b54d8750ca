#include "game/StoredTableSettings.h"

#include "persistence/ConfigurationPreferences.h"
#include "persistence/Preferences.h"

namespace klondike {

bool StoredTableSettings::MoveByTouching() const { return ConfigurationPreferences().GetConfiguration().MoveByTouching; }

bool StoredTableSettings::RightHandedMode() const {
  return ConfigurationPreferences().GetConfiguration().RightHandedMode;
}

DrawMode StoredTableSettings::GetSavedDrawMode() const { return Preferences::GetSavedDrawMode(); }

}  // namespace klondike
