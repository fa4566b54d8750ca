#include "settings/ThemeStyles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "game/Card.h"
#include "game/CardTypes.h"

namespace klondike {

namespace {

// The parts of the art database the themes read (it lists more).
struct FaceArt {
  int Type = -1;
  std::string Folder;
};
JSON_RECORD(FaceArt, Type, Folder)

struct BackArt {
  int Type = -1;
  std::string CardBack;
};
JSON_RECORD(BackArt, Type, CardBack)

struct BackgroundArt {
  int Type = -1;
  std::string Preview;
  std::string BackgroundPattern;
  std::vector<float> SkyboxColor;
  std::string SkyboxMaterial;
};
JSON_RECORD(BackgroundArt, Type, Preview, BackgroundPattern, SkyboxColor, SkyboxMaterial)

struct ThemeArt {
  std::vector<FaceArt> cardFaces;
  std::vector<BackArt> cardBacks;
  std::vector<BackgroundArt> backgrounds;
};
JSON_RECORD(ThemeArt, cardFaces, cardBacks, backgrounds)

template <class Art>
const Art* FindArt(const std::vector<Art>& entries, int type, const char* theme) {
  for (const Art& entry : entries) {
    if (entry.Type == type) return &entry;
  }
  if (!entries.empty()) engine::Log::Error("ThemeStyles: the art database has no ", theme, " of type ", type);
  return nullptr;
}

// Logged by the library when it does not load.
engine::SpritePtr Picture(const std::string& path) {
  return path.empty() ? nullptr : engine::SpriteLibrary::Load(path);
}

BackgroundStyle Background(int type, const BackgroundArt* art) {
  BackgroundStyle style{.Type = static_cast<BackgroundType>(type)};
  if (!art) return style;
  style.PreviewPath = art->Preview;
  style.BackgroundPatternPath = art->BackgroundPattern;
  style.SkyboxPicturePath = art->SkyboxMaterial;
  if (art->SkyboxColor.size() == 4) {
    style.SkyboxColor = {art->SkyboxColor[0], art->SkyboxColor[1], art->SkyboxColor[2], art->SkyboxColor[3]};
  } else {
    engine::Log::Error("ThemeStyles: background ", type, " has no camera colour of four numbers");
  }
  return style;
}

ThemeStyles Build(const ThemeArt& art) {
  if (art.cardFaces.empty() || art.cardBacks.empty() || art.backgrounds.empty()) {
    engine::Log::Error("ThemeStyles: the art database lists no card faces, card backs or backgrounds");
  }
  ThemeStyles styles;
  for (int type = 0; type < ThemeStyles::TOTAL_CARD_FACE_TYPES; ++type) {
    const FaceArt* face = FindArt(art.cardFaces, type, "card face");
    styles.cardFaceStyles.push_back({.Type = static_cast<CardFaceType>(type), .Folder = face ? face->Folder : ""});
  }
  for (int type = 0; type < ThemeStyles::TOTAL_CARD_BACK_TYPES; ++type) {
    const BackArt* back = FindArt(art.cardBacks, type, "card back");
    styles.cardBackStyles.push_back(
        {.Type = static_cast<CardBackType>(type), .CardBackPath = back ? back->CardBack : ""});
  }
  for (int type = 0; type < ThemeStyles::TOTAL_BACKGROUND_TYPES; ++type) {
    styles.backgroundStyles.push_back(Background(type, FindArt(art.backgrounds, type, "background")));
  }
  return styles;
}

}  // namespace

std::vector<engine::SpritePtr> ThemeStyles::LoadCardFaceSpriteSheet(const std::string& folder) {
  std::vector<engine::SpritePtr> sheet;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int value = 1; value <= 13; ++value) {
      const std::string label = Card::FormatCardLabel(static_cast<CardValue>(value), static_cast<CardSuit>(suit));
      sheet.push_back(Picture(folder + "/" + label));
    }
  }
  return sheet;
}

void ThemeStyles::LoadPictures(CardFaceStyle& style) {
  if (style.CardFaceSpriteSheet.empty() && !style.Folder.empty()) {
    style.CardFaceSpriteSheet = LoadCardFaceSpriteSheet(style.Folder);
  }
}

void ThemeStyles::LoadPictures(CardBackStyle& style) {
  if (!style.CardBack) style.CardBack = Picture(style.CardBackPath);
}

void ThemeStyles::LoadPictures(BackgroundStyle& style) {
  if (!style.BackgroundPattern) style.BackgroundPattern = Picture(style.BackgroundPatternPath);
  if (!style.SkyboxMaterial && !style.SkyboxPicturePath.empty()) {
    // A sky without its picture would be a black void: the background stays plain.
    if (engine::SpritePtr sky = Picture(style.SkyboxPicturePath)) {
      style.SkyboxMaterial = engine::Material::Create(engine::ShaderKind::Sky, style.SkyboxPicturePath);
      style.SkyboxMaterial->SetMainTexture(std::move(sky));
    }
  }
}

void ThemeStyles::ReleasePictures(CardFaceStyle& style) {
  if (!style.Folder.empty()) style.CardFaceSpriteSheet.clear();
}

void ThemeStyles::ReleasePictures(CardBackStyle& style) {
  if (!style.CardBackPath.empty()) style.CardBack = nullptr;
}

void ThemeStyles::ReleasePictures(BackgroundStyle& style) {
  if (!style.BackgroundPatternPath.empty()) style.BackgroundPattern = nullptr;
  if (!style.SkyboxPicturePath.empty()) style.SkyboxMaterial = nullptr;
}

ThemeStyles ThemeStyles::Load() {
  auto text = engine::Resources::LoadText(RESOURCE_PATH);
  if (!text) {
    engine::Log::Error("ThemeStyles: no art database ", RESOURCE_PATH);
    return Build({});
  }
  return FromText(*text);
}

ThemeStyles ThemeStyles::FromText(std::string_view text) {
  auto result = engine::FromJson<ThemeArt>(text);
  if (!result.ok) {
    engine::Log::Error("ThemeStyles: the art database does not read (", result.error, ")");
    return Build({});
  }
  return Build(result.value);
}

}  // namespace klondike
