// The stored settings ("CONFIGURATION"): read as the settings handler reads
// them, then stored again and read back, which must give the same record.
#include <cstddef>
#include <cstdint>

#include "engine/json/JsonRecord.h"
#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/ConfigurationPreferences.h"

using namespace klondike;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetString(ConfigurationPreferences::CONFIGURATION, fuzz::Text(data, size));
  const ConfigurationPreferences preferences;
  const Configuration read = preferences.GetConfiguration();
  engine::PlayerPrefs::DeleteAll();
  preferences.SaveConfiguration(read);
  if (!(preferences.GetConfiguration() == read)) {
    fuzz::Fail("the settings read do not read back once stored", engine::ToJson(read));
  }
  return 0;
}
