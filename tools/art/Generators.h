// The picture generators of the art tool. Each writes its group of PNG files into the asset
// folder under the resource paths listed in tools/asset_manifest.json; main.cpp runs one
// group per process so the build can draw the groups in parallel.
#pragma once

#include <filesystem>
#include <string>

namespace art {

// A card face or back is drawn at this size (a 5:7 card, crisp at 3x phone density).
inline constexpr int CARD_WIDTH = 240;
inline constexpr int CARD_HEIGHT = 336;
inline constexpr double CARD_RADIUS = 16;

// "Sprites/CardFaces/<theme>/<VALUE SUIT>" for the 52 cards of one face theme.
void DrawCardFaces(const std::string& theme, const std::filesystem::path& assetDir);
// "Sprites/CardBacks/<type>" for the seven back types.
void DrawCardBacks(const std::filesystem::path& assetDir);
// Table backgrounds: preview, tiling pattern, and the deep-space sky picture.
void DrawBackgrounds(const std::filesystem::path& assetDir);
// Empty places, drop marker, dimming layer, highlight, glint, shine, ember, score balloons.
void DrawTablePieces(const std::filesystem::path& assetDir);
// HUD, main-screen, controls, popups, end-game panel.
void DrawInterface(const std::filesystem::path& assetDir);
// The game's logo per language and the maker's logo.
void DrawLogos(const std::filesystem::path& assetDir);
// The city backdrop and its night windows.
void DrawCity(const std::filesystem::path& assetDir);
// Dealt-looking tables (one per face theme) and the main screen by day and night, composed
// from the generated pictures into <assets>/review for judging the set as a whole.
void DrawReviews(const std::filesystem::path& assetDir);
// The atlas pages of every sprite picture of the manifest, and their index.
void DrawAtlases(const std::filesystem::path& manifest, const std::filesystem::path& assetDir);
// One PNG showing every picture of the manifest, labelled.
void DrawContactSheet(const std::filesystem::path& manifest, const std::filesystem::path& assetDir);

}  // namespace art
