// The texts resource ("Strings/<language>"): loaded as the game loads its
// texts, texts then capitalised by the language's rules as the screens show
// titles (an empty text has no first letter to capitalise: a text the
// resource leaves out is empty, and capitalising it is refused by design).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/SystemLanguage.h"
#include "fuzz/FuzzSupport.h"
#include "settings/GameStringsLoader.h"
#include "settings/StringUtils.h"

using namespace klondike;

namespace {
fuzz::AssetFolder* assets = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  assets = new fuzz::AssetFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Turkish: its own case rules (i becomes İ); English is the fallback it reads first.
  assets->WriteAsset("Strings/English", fuzz::Text(data, size));
  const GameStrings strings = GameStringsLoader::ReadStrings(engine::SystemLanguage::Turkish);
  const std::string json = engine::ToJson(strings);
  for (engine::SystemLanguage language :
       {engine::SystemLanguage::Turkish, engine::SystemLanguage::Greek, engine::SystemLanguage::German}) {
    for (const std::string* text : {&strings.MoreGames, &strings.AbandonGamePopupTitle, &json}) {
      if (!text->empty()) (void)StringUtils::FirstLetterToUpperCase(*text, language);
    }
  }
  return 0;
}
