// Pieces laid on the table: the empty places of the spots, the drop-target marker, the
// dimming layer behind tips, the card highlight, the glint, shine and selection layers, the
// ember and sparkle particles, and the score balloons with their glow.
#include <cmath>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;

void EmptyPlace(Canvas& c, double alpha) {
  cairo_t* cr = c.cr();
  RoundedRect(cr, 3, 3, W - 6, H - 6, CARD_RADIUS);
  SetColor(cr, {0, 0, 0, 0.12});
  cairo_fill_preserve(cr);
  SetColor(cr, {1, 1, 1, alpha});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void RecycleArrow(cairo_t* cr, double cx, double cy, double r, const Rgba& col) {
  cairo_set_line_width(cr, r * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 2; ++k) {
    double a0 = k * M_PI + 0.35, a1 = k * M_PI + M_PI - 0.35;
    cairo_arc(cr, cx, cy, r, a0, a1);
    SetColor(cr, col);
    cairo_stroke(cr);
    double ax = cx + r * std::cos(a1), ay = cy + r * std::sin(a1);
    double tx = -std::sin(a1), ty = std::cos(a1);  // tangent along the arc
    double nx = std::cos(a1), ny = std::sin(a1);
    double s = r * 0.38;
    cairo_move_to(cr, ax + tx * s, ay + ty * s);
    cairo_line_to(cr, ax + nx * s * 0.8, ay + ny * s * 0.8);
    cairo_line_to(cr, ax - nx * s * 0.8, ay - ny * s * 0.8);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void CardMask(cairo_t* cr) { RoundedRect(cr, 0, 0, W, H, CARD_RADIUS); }

void DrawSparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void ScoreBalloon(const std::filesystem::path& dir, const std::string& name, const Rgba& top, const Rgba& bottom) {
  const int bw = 220, bh = 110;
  Canvas c(bw, bh);
  cairo_t* cr = c.cr();
  // shadow, body with a small tail, gloss
  RoundedRect(cr, 8, 10, bw - 16, bh - 30, (bh - 30) / 2.0);
  SetColor(cr, {0, 0, 0, 0.25});
  cairo_fill(cr);
  RoundedRect(cr, 6, 4, bw - 12, bh - 30, (bh - 30) / 2.0);
  cairo_move_to(cr, bw / 2.0 - 14, bh - 28);
  cairo_line_to(cr, bw / 2.0, bh - 10);
  cairo_line_to(cr, bw / 2.0 + 14, bh - 28);
  cairo_close_path(cr);
  LinearFill(cr, 0, 4, 0, bh - 10, top, bottom);
  RoundedRect(cr, 6, 4, bw - 12, bh - 30, (bh - 30) / 2.0);
  SetColor(cr, {1, 1, 1, 0.9});
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  RoundedRect(cr, 22, 10, bw - 44, (bh - 30) * 0.38, 14);
  SetColor(cr, {1, 1, 1, 0.22});
  cairo_fill(cr);
  c.Save(dir, "Sprites/UI/ScoreBalloon/" + name);
}

}  // namespace

void DrawTablePieces(const std::filesystem::path& dir) {
  {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    EmptyPlace(c, 0.35);
    c.Save(dir, "Sprites/Table/pile_place");
  }
  {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    EmptyPlace(c, 0.35);
    c.Save(dir, "Sprites/Table/waste_place");
  }
  {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    EmptyPlace(c, 0.4);
    cairo_t* cr = c.cr();
    DrawText(cr, "A", W / 2, H / 2 - 8, {.font = "Noto Serif Bold", .size = 110, .color = {1, 1, 1, 0.28}});
    const Suit suits[4] = {Suit::SPADES, Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS};
    for (int i = 0; i < 4; ++i) FillSuit(cr, suits[i], W / 2 - 54 + i * 36, H * 0.76, 24, {1, 1, 1, 0.28});
    c.Save(dir, "Sprites/Table/foundation_place");
  }
  {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    EmptyPlace(c, 0.4);
    RecycleArrow(c.cr(), W / 2, H / 2, 52, {1, 1, 1, 0.45});
    c.Save(dir, "Sprites/Table/stock_place");
  }
  {
    // the drop-target marker: a bright frame a little larger than a card
    const int m = 14;
    Canvas c(CARD_WIDTH + 2 * m, CARD_HEIGHT + 2 * m);
    cairo_t* cr = c.cr();
    RoundedRect(cr, m, m, W, H, CARD_RADIUS);
    GlowStroke(cr, Hex(0x5CF2FF), 2 * m, 10);
    RoundedRect(cr, m - 2, m - 2, W + 4, H + 4, CARD_RADIUS + 2);
    SetColor(cr, Hex(0xC8FBFF));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.Save(dir, "Sprites/Table/drop_target");
  }
  {
    Canvas c(16, 16);
    cairo_set_source_rgba(c.cr(), 0.02, 0.03, 0.06, 0.72);
    cairo_paint(c.cr());
    c.Save(dir, "Sprites/Table/tip_dim");
  }
  {
    // the card highlight: a warm glow around a card-sized outline
    const int m = 20;
    Canvas c(CARD_WIDTH + 2 * m, CARD_HEIGHT + 2 * m);
    cairo_t* cr = c.cr();
    RoundedRect(cr, m, m, W, H, CARD_RADIUS);
    GlowStroke(cr, Hex(0xFFD23F), 2 * m + 6, 14);
    RoundedRect(cr, m - 1.5, m - 1.5, W + 3, H + 3, CARD_RADIUS + 1.5);
    SetColor(cr, Hex(0xFFF1B0));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    c.Save(dir, "Sprites/spot_highlight");
  }
  {
    // glint: a diagonal light streak clipped to the card
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = c.cr();
    CardMask(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, H * 0.2, W, H * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.30, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.50, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.70, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    c.Save(dir, "Sprites/Table/glint_layer");
  }
  {
    // shine: a soft bloom with sparkles over the card
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = c.cr();
    CardMask(cr);
    RadialFill(cr, W / 2, H / 2, 10, H * 0.62, {1, 0.97, 0.85, 0.65}, {1, 0.95, 0.7, 0.1});
    CardMask(cr);
    SetColor(cr, {1, 1, 1, 0.9});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    DrawSparkle(cr, W * 0.25, H * 0.2, 22, {1, 1, 1, 0.95});
    DrawSparkle(cr, W * 0.78, H * 0.42, 15, {1, 1, 1, 0.9});
    DrawSparkle(cr, W * 0.4, H * 0.8, 18, {1, 1, 1, 0.9});
    c.Save(dir, "Sprites/Table/shine_layer");
  }
  {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = c.cr();
    CardMask(cr);
    SetColor(cr, Hex(0x3FA9FF, 0.28));
    cairo_fill(cr);
    RoundedRect(cr, 2.5, 2.5, W - 5, H - 5, CARD_RADIUS - 1);
    SetColor(cr, Hex(0x3FA9FF));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    c.Save(dir, "Sprites/Table/card_selection_layer");
  }
  {
    // ember: drawn white-hot in the middle, for additive blending
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 32, 32, 31, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 0, 32, 32, 31);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 0.98, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.18, 1, 0.82, 0.35, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.42, 0.08, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.8, 0.15, 0.02, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    c.Save(dir, "Sprites/FX/ember");
  }
  {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
    RadialFill(cr, 32, 32, 0, 30, {1, 1, 1, 0.5}, {1, 1, 1, 0});
    DrawSparkle(cr, 32, 32, 30, {1, 1, 1, 1});
    c.Save(dir, "Sprites/FX/sparkle");
  }
  ScoreBalloon(dir, "add", Hex(0x5FD35B), Hex(0x239A3A));
  ScoreBalloon(dir, "subtract", Hex(0xFF6B5E), Hex(0xC42433));
  {
    Canvas c(360, 140);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 180, 70);
    cairo_scale(cr, 2.6, 1);
    cairo_arc(cr, 0, 0, 68, 0, 2 * M_PI);
    RadialFill(cr, 0, 0, 0, 68, Hex(0xFFE27A, 0.9), Hex(0xFFB020, 0));
    cairo_restore(cr);
    c.Save(dir, "Sprites/UI/HUD/score_glow");
  }
}

}  // namespace art
