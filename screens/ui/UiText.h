// Text helpers of the interface: a whole text in capitals by a language's
// case rules (Turkish i becomes İ, German ß becomes SS), and whether a
// language is written from right to left. Class-level.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace klondike::ui {

class UiText {
 public:
  // Text that is not valid UTF-8 is returned as it is.
  static std::string UpperCase(std::string_view text, engine::SystemLanguage language);
  static std::string UpperCase(std::string_view text);  // by the device's language
  static bool IsRightToLeft(engine::SystemLanguage language);
};

}  // namespace klondike::ui
