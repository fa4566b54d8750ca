// The atlas pages the game draws from: every picture of the manifest that the game loads as a
// sprite, packed shelf by shelf into pages of at most 2048 pixels, each ringed by four pixels
// of its own repeated edge (the pages get two halved copies on the GPU), each page cropped to
// what it holds. Pictures that are used together share pages (one face theme, one back, one
// background's pattern), so only what is shown gets decoded and uploaded. Pictures read and
// pages written with libpng as straight RGBA, so every pixel is the generated one exactly.
// The two halved copies are made here too (Atlases/<group>-<n>.mip1.png, .mip2.png, 2 x 2
// box averages), so the game uploads them as they are instead of making them at start.
// Writes Atlases/<group>-<n>.png, its halved copies and Atlases/index.json.
#include <png.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/Generators.h"

namespace art {

namespace {

constexpr int kMaxPage = 2048;
constexpr int kEdge = 4;       // the game's AtlasIndex::EDGE
constexpr int kMipLevels = 2;  // the game's AtlasIndex::MIP_LEVELS

struct Picture {
  std::string path;  // resource path without extension
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  int page = -1;
  int x = 0;  // inner rectangle on the page
  int y = 0;
};

Picture Read(const std::filesystem::path& assetDir, const std::string& path) {
  Picture picture;
  picture.path = path;
  const std::filesystem::path file = assetDir / (path + ".png");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(file.string() + ": " + image.message);
  image.format = PNG_FORMAT_RGBA;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
  picture.width = int(image.width);
  picture.height = int(image.height);
  return picture;
}

// Which pages a picture goes on; empty for pictures the game draws from a texture of their own
// (the sky, which wraps around).
std::string GroupOf(const std::string& path) {
  auto parts = [&] {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
      out.push_back(path.substr(start, slash - start));
    }
    out.push_back(path.substr(start));
    return out;
  }();
  if (parts.empty() || parts[0] != "Sprites") return "";
  if (parts.size() == 4 && parts[1] == "CardFaces") return "CardFaces-" + parts[2];
  if (parts.size() == 3 && parts[1] == "CardBacks") return "CardBacks-" + parts[2];
  if (parts.size() == 4 && parts[1] == "Logos" && parts[2] == "Game") return "Logos-" + parts[3];
  if (parts.size() == 4 && parts[1] == "Backgrounds") {
    return parts[3] == "pattern" ? "Backgrounds-" + parts[2] : "Backgrounds-" + parts[3];
  }
  std::string group = "Sprites";
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) group += "-" + parts[i];
  return group;
}

struct Page {
  int width = 0;
  int height = 0;
  std::vector<Picture*> pictures;
};

// Shelf packing, tallest first; a new page when the height runs out.
std::vector<Page> Pack(std::vector<Picture*> pictures) {
  std::stable_sort(pictures.begin(), pictures.end(), [](const Picture* a, const Picture* b) { return a->height > b->height; });
  std::vector<Page> pages;
  int shelfY = 0, shelfHeight = 0, cursorX = 0;
  for (Picture* picture : pictures) {
    const int w = picture->width + 2 * kEdge;
    const int h = picture->height + 2 * kEdge;
    if (pages.empty()) pages.emplace_back();
    if (cursorX + w > kMaxPage) {
      shelfY += shelfHeight;
      shelfHeight = 0;
      cursorX = 0;
    }
    if (shelfY + h > kMaxPage) {
      pages.emplace_back();
      shelfY = shelfHeight = cursorX = 0;
    }
    Page& page = pages.back();
    picture->page = int(pages.size()) - 1;
    picture->x = cursorX + kEdge;
    picture->y = shelfY + kEdge;
    page.pictures.push_back(picture);
    page.width = std::max(page.width, cursorX + w);
    page.height = std::max(page.height, shelfY + h);
    cursorX += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  return pages;
}

struct Level {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

void WritePng(const std::filesystem::path& file, const Level& level) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(level.width);
  image.height = png_uint_32(level.height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, file.c_str(), 0, level.rgba.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

// The next smaller copy as the GPU sizes it (halved, rounded down), each pixel the rounded
// average of the 2 x 2 block above it (an odd last row or column repeats itself).
Level Halve(const Level& from) {
  Level to{std::max(1, from.width / 2), std::max(1, from.height / 2), {}};
  to.rgba.resize(std::size_t(to.width) * to.height * 4);
  for (int y = 0; y < to.height; ++y) {
    const int y0 = std::min(2 * y, from.height - 1), y1 = std::min(2 * y + 1, from.height - 1);
    for (int x = 0; x < to.width; ++x) {
      const int x0 = std::min(2 * x, from.width - 1), x1 = std::min(2 * x + 1, from.width - 1);
      for (int k = 0; k < 4; ++k) {
        auto at = [&](int px, int py) { return int(from.rgba[(std::size_t(py) * from.width + px) * 4 + k]); };
        to.rgba[(std::size_t(y) * to.width + x) * 4 + k] =
            uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
      }
    }
  }
  return to;
}

// The page and its halved copies: <stem>.png, <stem>.mip1.png, <stem>.mip2.png.
void WritePage(const std::filesystem::path& stem, const Page& page) {
  Level level{page.width, page.height, std::vector<uint8_t>(std::size_t(page.width) * page.height * 4, 0)};
  for (const Picture* p : page.pictures) {
    for (int y = -kEdge; y < p->height + kEdge; ++y) {
      const int sy = std::clamp(y, 0, p->height - 1);
      for (int x = -kEdge; x < p->width + kEdge; ++x) {
        const int sx = std::clamp(x, 0, p->width - 1);
        const uint8_t* from = &p->rgba[(std::size_t(sy) * p->width + sx) * 4];
        std::copy(from, from + 4, &level.rgba[(std::size_t(p->y + y) * page.width + (p->x + x)) * 4]);
      }
    }
  }
  WritePng(stem.string() + ".png", level);
  for (int n = 1; n <= kMipLevels; ++n) {
    level = Halve(level);
    WritePng(stem.string() + ".mip" + std::to_string(n) + ".png", level);
  }
}

std::vector<std::string> SpritePaths(const nlohmann::json& manifest) {
  std::vector<std::string> paths;
  const auto& faces = manifest.at("cardFaces");
  for (const auto& theme : faces.at("themes")) {
    for (const auto& value : faces.at("values")) {
      for (const auto& suit : faces.at("suits")) {
        paths.push_back("Sprites/CardFaces/" + theme.get<std::string>() + "/" + value.get<std::string>() + " " +
                        suit.get<std::string>());
      }
    }
  }
  for (const auto& picture : manifest.at("pictures")) paths.push_back(picture.at("path").get<std::string>());
  return paths;
}

}  // namespace

void DrawAtlases(const std::filesystem::path& manifestFile, const std::filesystem::path& assetDir) {
  std::ifstream in(manifestFile);
  if (!in) throw std::runtime_error("no manifest at " + manifestFile.string());
  const nlohmann::json manifest = nlohmann::json::parse(in);
  std::vector<Picture> pictures;
  for (const std::string& path : SpritePaths(manifest)) {
    if (!GroupOf(path).empty()) pictures.push_back(Read(assetDir, path));
  }
  std::map<std::string, std::vector<Picture*>> groups;
  for (Picture& picture : pictures) {
    if (picture.width + 2 * kEdge <= kMaxPage && picture.height + 2 * kEdge <= kMaxPage) {
      groups[GroupOf(picture.path)].push_back(&picture);
    }
  }
  std::filesystem::create_directories(assetDir / "Atlases");
  nlohmann::ordered_json index;
  index["pages"] = nlohmann::ordered_json::array();
  index["sprites"] = nlohmann::ordered_json::array();
  for (auto& [group, members] : groups) {
    std::vector<Page> pages = Pack(members);
    for (std::size_t n = 0; n < pages.size(); ++n) {
      const std::string stem = "Atlases/" + group + "-" + std::to_string(n);
      WritePage(assetDir / stem, pages[n]);
      const int pageIndex = int(index["pages"].size());
      index["pages"].push_back({{"file", stem + ".png"}, {"width", pages[n].width}, {"height", pages[n].height},
                                {"levels", kMipLevels}});
      for (const Picture* p : pages[n].pictures) {
        index["sprites"].push_back({{"path", p->path}, {"page", pageIndex}, {"x", p->x}, {"y", p->y},
                                    {"width", p->width}, {"height", p->height}});
      }
    }
  }
  std::ofstream out(assetDir / "Atlases" / "index.json");
  out << index.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write the atlas index");
}

}  // namespace art
