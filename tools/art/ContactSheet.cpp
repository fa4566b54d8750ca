// The contact sheet: every picture of the asset manifest on one PNG, grouped by folder and
// labelled with its name, so the whole set can be looked at in one go.
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// Reads the manifest into a flat list of pictures, then works in two passes. The first loads each
// PNG, picks its scale and gives it a place in rows under folder headings. The second draws
// headings, pictures and labels on a canvas whose height is known only once the first pass has
// ended. The loaded images stay open between the passes and are released one by one as they are
// drawn.
constexpr int SHEET_WIDTH = 1480;
constexpr int MARGIN = 24;
constexpr int GAP = 10;
constexpr int LABEL = 16;

struct Item {
  std::string path;
  std::string folder;
  std::string label;
};

// Card faces come first, spelled out as theme, suit and value combinations, then the listed
// pictures in manifest order. A missing key throws, because at() is used throughout.
std::vector<Item> PicturesOf(const nlohmann::json& manifest) {
  std::vector<Item> items;
  auto add = [&](const std::string& path) {
    // grouped by the first two folders (three for the face sheets), labelled by the rest
    size_t depth = path.starts_with("Sprites/CardFaces/") ? 3 : 2;
    // Holds the last slash found, with 0 meaning none yet. For "Sprites/City/backdrop" it moves to
    // 7, then 12, giving folder "Sprites/City" and label "backdrop". A path with fewer folders
    // stops at its last slash.
    size_t cut = 0;
    for (size_t i = 0; i < depth; ++i) {
      size_t next = path.find('/', cut == 0 ? 0 : cut + 1);
      if (next == std::string::npos) break;
      cut = next;
    }
    if (cut == 0) cut = path.rfind('/');
    items.push_back({path, path.substr(0, cut), path.substr(cut + 1)});
  };
  const auto& faces = manifest.at("cardFaces");
  for (const auto& theme : faces.at("themes")) {
    for (const auto& suit : faces.at("suits")) {
      for (const auto& value : faces.at("values")) {
        add("Sprites/CardFaces/" + theme.get<std::string>() + "/" + value.get<std::string>() + " " +
            suit.get<std::string>());
      }
    }
  }
  for (const auto& picture : manifest.at("pictures")) add(picture.at("path").get<std::string>());
  return items;
}

// The box a picture is shrunk into on the sheet, by its own size.
double ScaleFor(int w, int h) {
  double box = 100;
  // Cards get a fixed width of 100, so 240x336 becomes 100x140; the 200 box below would make them
  // about 143x200.
  if (w == CARD_WIDTH && h == CARD_HEIGHT) return 100.0 / w;
  if (w > 600 || h > 600) box = 360;
  else if (w > 200 || h > 200) box = 200;
  else box = std::max(64, std::min(128, std::max(w, h)));
  // Pictures are never enlarged. One of 1080x1920 gets 360 / 1920 = 0.1875, while a 20x20 one has
  // a box of 64 and stays at 1.
  return std::min(1.0, box / std::max(w, h));
}

}  // namespace

void DrawContactSheet(const std::filesystem::path& manifestFile, const std::filesystem::path& assetDir) {
  std::ifstream in(manifestFile);
  if (!in) throw std::runtime_error("cannot read " + manifestFile.string());
  nlohmann::json manifest = nlohmann::json::parse(in);
  std::vector<Item> items = PicturesOf(manifest);

  struct Placed {
    cairo_surface_t* image;
    double x, y, scale;
    std::string label;
  };
  struct Header {
    double y;
    std::string text;
  };
  std::vector<Placed> placed;
  std::vector<Header> headers;
  double x = MARGIN, y = MARGIN, rowHeight = 0;
  std::string folder;
  for (const Item& item : items) {
    std::filesystem::path file = assetDir / (item.path + ".png");
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    // A failed load still returns a surface, in an error state, so the status is tested rather
    // than the pointer.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      throw std::runtime_error("missing picture " + file.string());
    }
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    double s = ScaleFor(w, h);
    double cw = w * s, ch = h * s + LABEL;
    // Only neighbouring items share a heading: a folder that comes back later in the list gets a
    // second one.
    if (item.folder != folder) {
      folder = item.folder;
      y += rowHeight + (placed.empty() ? 0 : 18);
      headers.push_back({y + 14, folder});
      y += 34;
      x = MARGIN;
      rowHeight = 0;
    }
    if (x + cw > SHEET_WIDTH - MARGIN) {
      x = MARGIN;
      y += rowHeight + GAP;
      rowHeight = 0;
    }
    placed.push_back({image, x, y, s, item.label});
    // The step is at least 60 wide, matching the label width below, so labels under narrow
    // pictures don't run into each other.
    x += std::max(cw, 60.0) + GAP;
    rowHeight = std::max(rowHeight, ch);
  }
  // The last row has not been added to y yet, so its height is counted here.
  int height = static_cast<int>(y + rowHeight + MARGIN);

  Canvas sheet(SHEET_WIDTH, height);
  cairo_t* cr = sheet.cr();
  SetColor(cr, Hex(0x2B3340));
  cairo_paint(cr);
  for (const Header& h : headers) {
    DrawText(cr, h.text, MARGIN, h.y, {.font = "Noto Sans Bold", .size = 18, .color = Hex(0xFFC83A), .align = Align::Left});
  }
  for (const Placed& p : placed) {
    int w = cairo_image_surface_get_width(p.image), h = cairo_image_surface_get_height(p.image);
    // a checker under each picture shows its transparent parts
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, w * p.scale, h * p.scale);
    // The 8-unit cells can overrun the picture, as 13 cells cover 104 for a width of 100; the clip
    // trims them.
    cairo_clip(cr);
    for (int cy = 0; cy * 8 < h * p.scale; ++cy) {
      for (int cx = 0; cx * 8 < w * p.scale; ++cx) {
        cairo_rectangle(cr, p.x + cx * 8, p.y + cy * 8, 8, 8);
        SetColor(cr, (cx + cy) % 2 ? Hex(0x4A5466) : Hex(0x3E4757));
        cairo_fill(cr);
      }
    }
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.scale, p.scale);
    // Cairo fixes the source to the transform in force now, so the translate and scale must come
    // first.
    cairo_set_source_surface(cr, p.image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    TextStyle label{.font = "Noto Sans", .size = 10, .color = Hex(0xD5DBE5), .align = Align::Left};
    label = FitText(cr, p.label, label, std::max(w * p.scale, 60.0));
    DrawText(cr, p.label, p.x, p.y + h * p.scale + 8, label);
    cairo_surface_destroy(p.image);
  }
  sheet.Save(assetDir, "contact_sheet");
}

}  // namespace art
