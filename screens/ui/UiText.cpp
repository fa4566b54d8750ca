#include "screens/ui/UiText.h"

#include <unicode/ustring.h>

#include <vector>

#include "engine/platform/DeviceInfo.h"

namespace klondike::ui {

std::string UiText::UpperCase(std::string_view text) { return UpperCase(text, engine::DeviceInfo::Language()); }

std::string UiText::UpperCase(std::string_view text, engine::SystemLanguage language) {
  if (text.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t wideLength = 0;
  u_strFromUTF8(nullptr, 0, &wideLength, text.data(), static_cast<int32_t>(text.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
  std::vector<UChar> wide(std::size_t(wideLength) + 1);
  status = U_ZERO_ERROR;
  u_strFromUTF8(wide.data(), wideLength + 1, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return std::string(text);

  std::string locale(engine::SystemLanguageTag(language));
  for (char& c : locale) {
    if (c == '-') c = '_';
  }
  // Full case mapping may grow the text (ß becomes SS).
  std::vector<UChar> upper(wide.size() * 3 + 1);
  status = U_ZERO_ERROR;
  const int32_t upperLength = u_strToUpper(upper.data(), static_cast<int32_t>(upper.size()), wide.data(), wideLength,
                                           locale.c_str(), &status);
  if (U_FAILURE(status)) return std::string(text);

  std::string utf8(std::size_t(upperLength) * 3 + 1, '\0');
  int32_t utf8Length = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &utf8Length, upper.data(), upperLength, &status);
  if (U_FAILURE(status)) return std::string(text);
  utf8.resize(std::size_t(utf8Length));
  return utf8;
}

bool UiText::IsRightToLeft(engine::SystemLanguage language) {
  return language == engine::SystemLanguage::Arabic || language == engine::SystemLanguage::Hebrew;
}

}  // namespace klondike::ui
