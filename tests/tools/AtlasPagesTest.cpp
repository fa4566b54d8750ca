// The atlas pages the art generator packs: every sprite picture of the manifest sits on a
// page of its own group with its pixels unchanged and its edge repeated around it; pages are
// cropped to what they hold; one face theme or one back never shares a page with another.
#include <gtest/gtest.h>

#include <png.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/AssetFiles.h"

namespace assets_test {
namespace {

constexpr int kEdge = 4;

struct Rgba {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  const uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
};

Rgba ReadRgba(const std::filesystem::path& file) {
  Rgba out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
  image.format = PNG_FORMAT_RGBA;
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return {};
  out.width = int(image.width);
  out.height = int(image.height);
  return out;
}

std::vector<std::string> SpritePaths() {
  std::vector<std::string> paths;
  const nlohmann::json manifest = Manifest();
  const auto& faces = manifest["cardFaces"];
  for (const auto& theme : faces["themes"])
    for (const auto& value : faces["values"])
      for (const auto& suit : faces["suits"])
        paths.push_back("Sprites/CardFaces/" + theme.get<std::string>() + "/" + value.get<std::string>() + " " +
                        suit.get<std::string>());
  for (const auto& picture : manifest["pictures"]) {
    std::string path = picture["path"];
    if (path.rfind("Sprites/", 0) == 0) paths.push_back(path);
  }
  return paths;
}

class AtlasPages : public ::testing::Test {
 protected:
  void SetUp() override {
    index_ = ReadJson(AssetDir() / "Atlases/index.json");
    ASSERT_TRUE(index_.is_object()) << "no atlas index in " << AssetDir();
    for (const auto& sprite : index_["sprites"]) sprites_[sprite["path"]] = sprite;
  }
  nlohmann::json index_;
  std::map<std::string, nlohmann::json> sprites_;
};

TEST_F(AtlasPages, EverySpritePictureLiesOnAPageWithItsPixelsAndARepeatedEdge) {
  std::map<int, std::vector<std::string>> byPage;
  for (const std::string& path : SpritePaths()) {
    ASSERT_TRUE(sprites_.count(path)) << path << " is on no page";
    byPage[sprites_[path]["page"]].push_back(path);
  }
  for (const auto& [page, paths] : byPage) {
    const auto& info = index_["pages"][page];
    const Rgba sheet = ReadRgba(AssetDir() / info["file"].get<std::string>());
    ASSERT_EQ(sheet.width, info["width"].get<int>()) << info["file"];
    ASSERT_EQ(sheet.height, info["height"].get<int>());
    EXPECT_LE(sheet.width, 2048);
    EXPECT_LE(sheet.height, 2048);
    int right = 0, bottom = 0;
    for (const std::string& path : paths) {
      const auto& s = sprites_[path];
      const int x0 = s["x"], y0 = s["y"], w = s["width"], h = s["height"];
      right = std::max(right, x0 + w + kEdge);
      bottom = std::max(bottom, y0 + h + kEdge);
      const Rgba picture = ReadRgba(AssetDir() / (path + ".png"));
      ASSERT_EQ(picture.width, w) << path;
      ASSERT_EQ(picture.height, h) << path;
      int wrong = 0;
      for (int y = -kEdge; y < h + kEdge; ++y) {
        for (int x = -kEdge; x < w + kEdge; ++x) {
          const uint8_t* want = picture.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
          wrong += !std::equal(want, want + 4, sheet.At(x0 + x, y0 + y));
        }
      }
      EXPECT_EQ(wrong, 0) << path << " differs from its picture on " << info["file"];
    }
    EXPECT_EQ(right, sheet.width) << info["file"] << " is wider than what it holds";
    EXPECT_EQ(bottom, sheet.height) << info["file"] << " is taller than what it holds";
  }
}

TEST_F(AtlasPages, EveryPageHasItsHalvedCopiesBesideIt) {
  for (const auto& info : index_["pages"]) {
    ASSERT_EQ(info["levels"].get<int>(), 2) << info["file"];
    std::string stem = info["file"];
    stem.resize(stem.size() - 4);
    Rgba above = ReadRgba(AssetDir() / info["file"].get<std::string>());
    for (int level = 1; level <= 2; ++level) {
      const Rgba copy = ReadRgba(AssetDir() / (stem + ".mip" + std::to_string(level) + ".png"));
      ASSERT_EQ(copy.width, std::max(1, above.width / 2)) << stem << " level " << level;
      ASSERT_EQ(copy.height, std::max(1, above.height / 2)) << stem << " level " << level;
      // Each pixel is the rounded average of the block of four above it.
      int wrong = 0;
      for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
          for (int k = 0; k < 4; ++k) {
            const int sum = above.At(2 * x, 2 * y)[k] + above.At(2 * x + 1, 2 * y)[k] + above.At(2 * x, 2 * y + 1)[k] +
                            above.At(2 * x + 1, 2 * y + 1)[k];
            wrong += copy.At(x, y)[k] != (sum + 2) / 4;
          }
        }
      }
      EXPECT_EQ(wrong, 0) << stem << " level " << level;
      above = copy;
    }
  }
}

TEST_F(AtlasPages, AThemeNeverSharesAPageWithAnother) {
  // The theme of a picture: its face theme, its back, its background; pictures of the same
  // kind that are all shown together (the interface) may share.
  auto themeOf = [](const std::string& path) -> std::string {
    for (const char* kind : {"Sprites/CardFaces/", "Sprites/Backgrounds/"}) {
      if (path.rfind(kind, 0) == 0) {
        std::string rest = path.substr(std::string(kind).size());
        std::string theme = rest.substr(0, rest.find('/'));
        return kind + (rest.find("preview") != std::string::npos ? std::string("previews") : theme);
      }
    }
    if (path.rfind("Sprites/CardBacks/", 0) == 0 || path.rfind("Sprites/Logos/Game/", 0) == 0) return path;
    return "";
  };
  std::map<int, std::set<std::string>> themesOnPage;
  for (const auto& [path, sprite] : sprites_) {
    std::string theme = themeOf(path);
    if (!theme.empty()) themesOnPage[sprite["page"]].insert(theme);
  }
  for (const auto& [page, themes] : themesOnPage) {
    EXPECT_EQ(themes.size(), 1u) << index_["pages"][page]["file"] << " mixes " << *themes.begin() << " and "
                                 << *themes.rbegin();
  }
}

}  // namespace
}  // namespace assets_test
