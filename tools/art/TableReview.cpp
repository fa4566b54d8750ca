// Review pictures: a dealt-looking table on a portrait phone screen for each face theme,
// composed from the generated pictures (pattern, places, backs, faces, HUD). They are not
// loaded by the game; they sit in <assets>/review so the set can be judged as it will be seen.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

constexpr int SW = 1080, SH = 1920;
constexpr double SCALE = 0.56;  // a card is 134 px wide on a 1080 px screen
constexpr double CW = CARD_WIDTH * SCALE, CH = CARD_HEIGHT * SCALE;
constexpr double GAP = (SW - 7 * CW) / 8;

class Images {
 public:
  explicit Images(std::filesystem::path dir) : dir_(std::move(dir)) {}
  ~Images() {
    for (auto& [name, s] : cache_) cairo_surface_destroy(s);
  }
  Images(const Images&) = delete;
  Images& operator=(const Images&) = delete;

  cairo_surface_t* Get(const std::string& path) {
    for (auto& [name, s] : cache_) {
      if (name == path) return s;
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir_ / (path + ".png")).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("missing picture " + path);
    cache_.emplace_back(path, s);
    return s;
  }

 private:
  std::filesystem::path dir_;
  std::vector<std::pair<std::string, cairo_surface_t*>> cache_;
};

void Place(cairo_t* cr, cairo_surface_t* image, double x, double y, double scale, double alpha = 1) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Card(cairo_t* cr, cairo_surface_t* image, double x, double y) {
  // a soft contact shadow under each card
  RoundedRect(cr, x + 1, y + 3, CW, CH, CARD_RADIUS * SCALE);
  SetColor(cr, {0, 0, 0, 0.22});
  cairo_fill(cr);
  Place(cr, image, x, y, SCALE);
}

struct Review {
  const char* faces;
  const char* background;
  const char* back;
};

void DrawReview(Images& img, const Review& r, const std::filesystem::path& dir) {
  Canvas c(SW, SH);
  cairo_t* cr = c.cr();
  std::string bg = r.background;
  if (bg == "ANIMATED_DEEP_SPACE") {
    Place(c.cr(), img.Get("Textures/Sky/ANIMATED_DEEP_SPACE"), -500, 0, SH / 1024.0);
  }
  cairo_pattern_t* p = cairo_pattern_create_for_surface(img.Get("Sprites/Backgrounds/" + bg + "/pattern"));
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 0, SW, SH);
  RadialFill(cr, SW / 2.0, SH * 0.45, SH * 0.3, SH * 0.8, {0, 0, 0, 0}, {0, 0, 0, 0.35});

  auto face = [&](const std::string& name) { return img.Get(std::string("Sprites/CardFaces/") + r.faces + "/" + name); };
  cairo_surface_t* back = img.Get(std::string("Sprites/CardBacks/") + r.back);
  auto col = [](int i) { return GAP + i * (CW + GAP); };

  // HUD strip
  Place(cr, img.Get("Sprites/UI/HUD/top_shade"), 0, 0, 1.0);
  TextStyle hud{.font = "Noto Sans Bold", .size = 34, .color = Hex(0xFFFFFF)};
  DrawText(cr, "MOVES 12", SW * 0.18, 90, hud);
  DrawText(cr, "01:24", SW * 0.5, 90, hud);
  DrawText(cr, "SCORE 85", SW * 0.82, 90, hud);

  const double top = 170;
  // foundations on the left (two started), waste and stock on the right
  for (int i = 0; i < 4; ++i) Place(cr, img.Get("Sprites/Table/foundation_place"), col(i), top, SCALE);
  Card(cr, face("ACE HEARTS"), col(0), top);
  Card(cr, face("TWO SPADES"), col(1), top);
  Place(cr, img.Get("Sprites/Table/waste_place"), col(5), top, SCALE);
  const char* waste[3] = {"SEVEN CLUBS", "EIGHT DIAMONDS", "QUEEN CLUBS"};
  for (int i = 0; i < 3; ++i) Card(cr, face(waste[i]), col(4) + 30 + i * 34, top);
  Card(cr, back, col(6), top);

  // the seven piles: i cards face down, then a run face up
  const std::vector<std::vector<std::string>> ups = {
      {"KING SPADES", "QUEEN HEARTS", "JACK CLUBS", "TEN DIAMONDS"},
      {"NINE HEARTS"},
      {"JACK DIAMONDS", "TEN SPADES"},
      {"FIVE CLUBS"},
      {"KING HEARTS", "QUEEN SPADES"},
      {"THREE DIAMONDS"},
      {"SIX SPADES", "FIVE HEARTS", "FOUR CLUBS"},
  };
  const double pilesTop = top + CH + 60;
  for (int i = 0; i < 7; ++i) {
    Place(cr, img.Get("Sprites/Table/pile_place"), col(i), pilesTop, SCALE);
    double y = pilesTop;
    for (int k = 0; k < i; ++k) {
      Card(cr, back, col(i), y);
      y += 24;
    }
    for (const auto& name : ups[i]) {
      Card(cr, face(name), col(i), y);
      y += 52;
    }
  }
  // a highlighted tip over one card
  cairo_surface_t* highlight = img.Get("Sprites/spot_highlight");
  Place(cr, highlight, col(3) - 20 * SCALE, pilesTop + 3 * 24 - 20 * SCALE, SCALE);

  // the tools panel
  cairo_surface_t* panel = img.Get("Sprites/UI/HUD/tools_background");
  Place(cr, panel, 0, SH - 240, 1.0);
  const char* tools[3] = {"tip", "magic_wand", "undo"};
  for (int i = 0; i < 3; ++i) {
    Place(cr, img.Get(std::string("Sprites/UI/HUD/") + tools[i]), SW * (0.25 + 0.25 * i) - 48, SH - 200, 0.75);
  }
  Place(cr, img.Get("Sprites/UI/HUD/badge"), SW * 0.5 + 30, SH - 210, 0.8);
  DrawText(cr, "3", SW * 0.5 + 54, SH - 186, {.font = "Noto Sans Bold", .size = 28, .color = Hex(0xFFFFFF)});
  Place(cr, img.Get("Sprites/UI/HUD/menu_background"), SW - 150, SH - 400, 0.8);
  Place(cr, img.Get("Sprites/UI/HUD/menu"), SW - 150 + 16, SH - 400 + 16, 0.75);
  // a score balloon on its way up
  Place(cr, img.Get("Sprites/UI/ScoreBalloon/add"), SW * 0.55, pilesTop + 320, 0.9);
  DrawText(cr, "+10", SW * 0.55 + 99, pilesTop + 320 + 36, {.font = "Noto Sans Bold", .size = 42, .color = Hex(0xFFFFFF)});
  c.Save(dir, std::string("review/table_") + r.faces);
}

void DrawMainScreenReview(Images& img, const std::filesystem::path& dir, bool night) {
  Canvas c(SW, SH);
  cairo_t* cr = c.cr();
  // the backdrop multiplied by its tint, as the screen shows it
  Place(cr, img.Get("Sprites/City/backdrop"), 0, 0, 1.0);
  cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
  SetColor(cr, night ? Hex(0x27335E) : Hex(0x9CCBF0));
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  if (night) Place(cr, img.Get("Sprites/City/night_windows"), 0, 0, 1.0);
  Place(cr, img.Get("Sprites/Logos/Game/English"), 60, 180, 1.0);
  Place(cr, img.Get("Sprites/UI/Controls/draw_mode_track"), 240, 820, 2.0);
  Place(cr, img.Get("Sprites/UI/Controls/draw_mode_marker"), 248, 828, 0.97);
  TextStyle label{.font = "Noto Sans Bold", .size = 40, .color = Hex(0x1C2440)};
  DrawText(cr, "DRAW 1", 395, 931, label);
  label.color = Hex(0xFFFFFF);
  DrawText(cr, "DRAW 3", 690, 931, label);
  Place(cr, img.Get("Sprites/UI/Controls/switch_track_on"), 620, 1060, 1.0);
  Place(cr, img.Get("Sprites/UI/Controls/switch_knob"), 620 + 70, 1060 + 2, 1.0);
  DrawText(cr, "VEGAS", 470, 1102, label);
  Place(cr, img.Get("Sprites/UI/Main/play_button"), 220, 1220, 1.0);
  DrawText(cr, "PLAY", SW / 2.0, 1300, {.font = "Noto Sans Bold", .size = 64, .color = Hex(0xFFFFFF)});
  const char* icons[4] = {"settings", "stats", "share", "more_games"};
  for (int i = 0; i < 4; ++i) {
    double x = 130 + i * 220;
    Place(cr, img.Get("Sprites/UI/Main/round_button"), x, 1500, 1.0);
    Place(cr, img.Get(std::string("Sprites/UI/Main/") + icons[i]), x + 28, 1528, 0.875);
  }
  Place(cr, img.Get("Sprites/Logos/Maker"), SW / 2.0 - 180, 1760, 0.5);
  c.Save(dir, night ? "review/main_night" : "review/main_day");
}

}  // namespace

void DrawReviews(const std::filesystem::path& assetDir) {
  Images img(assetDir);
  const Review reviews[] = {
      {"CLASSIC", "DEFAULT", "CLASSIC"},
      {"VINTAGE", "LEATHER_BROWN", "BROWN"},
      {"BOLD", "BLUE", "DARK"},
      {"TOLVANA", "ANIMATED_DEEP_SPACE", "PURPLE_POLYGONS"},
  };
  for (const Review& r : reviews) DrawReview(img, r, assetDir);
  DrawMainScreenReview(img, assetDir, false);
  DrawMainScreenReview(img, assetDir, true);
}

}  // namespace art
