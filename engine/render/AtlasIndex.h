// The index of the atlas pages the art generator writes ("Atlases/index.json"): every page
// file with its size and its ready-made halved copies, and for each picture's resource path the page and the rectangle
// (pixels from the page's top left, without the repeated edge around it) it lies in.
// Read once by the sprite library.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace engine {

struct AtlasPageInfo {
  std::string file;  // a resource path ("Atlases/CardFaces-CLASSIC-0.png")
  int width = 0;
  int height = 0;
  // Halved copies made by the generator, beside the page as "<file stem>.mip<N>.png".
  int levels = 0;
};
JSON_RECORD(AtlasPageInfo, file, width, height, levels)

struct AtlasSpriteInfo {
  std::string path;  // the picture's resource path, without extension
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
JSON_RECORD(AtlasSpriteInfo, path, page, x, y, width, height)

struct AtlasIndex {
  static constexpr const char* PATH = "Atlases/index.json";
  // Pixels of repeated edge around each picture, enough for the pages' two halvings.
  static constexpr int EDGE = 4;
  static constexpr int MIP_LEVELS = 2;

  std::vector<AtlasPageInfo> pages;
  std::vector<AtlasSpriteInfo> sprites;
};
JSON_RECORD(AtlasIndex, pages, sprites)

}  // namespace engine
