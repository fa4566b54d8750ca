#include "game/ScreenID.h"

#include <array>
#include <utility>

namespace klondike {
namespace {

constexpr std::array<std::pair<ScreenID, std::string_view>, 7> kNames{{
    {ScreenID::NONE, "NONE"},
    {ScreenID::SPLASH, "SPLASH"},
    {ScreenID::MAIN, "MAIN"},
    {ScreenID::CONFIG, "CONFIG"},
    {ScreenID::STATS, "STATS"},
    {ScreenID::GAME, "GAME"},
    {ScreenID::END_GAME, "END_GAME"},
}};

}  // namespace

std::string_view ScreenIDName(ScreenID screen) {
  for (const auto& [id, name] : kNames) {
    if (id == screen) return name;
  }
  return "NONE";
}

std::optional<ScreenID> ScreenIDFromName(std::string_view name) {
  for (const auto& [id, text] : kNames) {
    if (text == name) return id;
  }
  return std::nullopt;
}

}  // namespace klondike
