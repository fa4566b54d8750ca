// The style arrays of the three themes, one style per enumeration value at the
// index equal to its value, built from the generated art: each face theme's
// folder, the backs' pictures, and the backgrounds with their pictures, camera
// colours and sky pictures, as the art database "Databases/ThemeArt" lists
// them. Only paths are read here: a style's pictures are loaded when it is
// used (LoadPictures) and can be let go again (ReleasePictures). The game
// scene loads the styles once and hands them to the settings handler.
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

  // From the art database. A type the database leaves out is logged as an
  // error and gets a style without pictures (the table keeps what it shows);
  // a missing or damaged database gives such styles for every type.
  static ThemeStyles Load();
  static ThemeStyles FromText(std::string_view text);
  // A face theme's 52 pictures from its folder, suit by suit, ACE to KING;
  // a picture that does not load is logged and left empty.
  static std::vector<engine::SpritePtr> LoadCardFaceSpriteSheet(const std::string& folder);

  // Reads a style's pictures from its paths unless they are loaded; a picture
  // that does not load is logged and left empty (a sky without its picture
  // leaves the background plain).
  static void LoadPictures(CardFaceStyle& style);
  static void LoadPictures(CardBackStyle& style);
  static void LoadPictures(BackgroundStyle& style);
  // Lets go of the pictures a style can read again from its paths; pictures
  // given without a path stay. Their pages are freed once nothing else shows them.
  static void ReleasePictures(CardFaceStyle& style);
  static void ReleasePictures(CardBackStyle& style);
  static void ReleasePictures(BackgroundStyle& style);
};

}  // namespace klondike
