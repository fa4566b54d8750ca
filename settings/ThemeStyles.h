// The style arrays of the three themes, one style per enumeration value at the
// index equal to its value, built from the generated art: each face theme's
// folder (its pictures, by card label, are loaded when first used), the backs,
// and the backgrounds with their pictures, camera colours and sky pictures, as
// the art database "Databases/ThemeArt" lists them. The game scene loads them
// once and hands them to the settings handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/BackgroundStyle.h"
#include "settings/CardBackStyle.h"
#include "settings/CardFaceStyle.h"

namespace klondike {

struct ThemeStyles {
  static constexpr const char* RESOURCE_PATH = "Databases/ThemeArt";
  static constexpr int TOTAL_CARD_FACE_TYPES = 4;
  static constexpr int TOTAL_CARD_BACK_TYPES = 7;
  static constexpr int TOTAL_BACKGROUND_TYPES = 9;

  std::vector<CardFaceStyle> cardFaceStyles;
  std::vector<CardBackStyle> cardBackStyles;
  std::vector<BackgroundStyle> backgroundStyles;

  // From the art database. A type the database leaves out, or a picture that
  // does not load, is logged as an error and gets a style without that
  // picture (the table keeps what it shows); a missing or damaged database
  // gives such styles for every type.
  static ThemeStyles Load();
  static ThemeStyles FromText(std::string_view text);
  // A face theme's 52 pictures from its folder, suit by suit, ACE to KING;
  // a picture that does not load is logged and left empty.
  static std::vector<engine::SpritePtr> LoadCardFaceSpriteSheet(const std::string& folder);
};

}  // namespace klondike
