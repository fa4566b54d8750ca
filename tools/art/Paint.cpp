/*
 * Provides the drawing layer over cairo and Pango: a canvas that owns its surface and context and
 * writes a PNG, plus helpers for colours, shapes, text and tileable noise. Shape helpers add to
 * the current path, and the fill and stroke helpers paint that path and leave it empty, so a shape
 * comes first and is built again for a second layer. Drawing and measuring text share one layout
 * builder, which keeps fitted sizes true to what is drawn. The noise takes its lattice values from
 * a seeded generator, so equal seeds repeat a texture.
 */
#include "tools/art/Paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

Rgba Hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The target colour borrows c's own alpha, so mixing changes the shade and not the opacity. Darker
// by 0.45 leaves 55% of each channel.
Rgba Lighter(const Rgba& c, double amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
Rgba Darker(const Rgba& c, double amount) { return Mix(c, {0, 0, 0, c.a}, amount); }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Save(const std::filesystem::path& assetDir, const std::string& resourcePath) const {
  std::filesystem::path file = assetDir / (resourcePath + ".png");
  std::filesystem::create_directories(file.parent_path());
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side, so an oversized one gives a pill shape rather than
  // crossing arcs: 292 by 102 allows at most 51.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void FillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& c) {
  RoundedRect(cr, x, y, w, h, r);
  SetColor(cr, c);
  cairo_fill(cr);
}

// The gradient line is in user space, not relative to the shape, so callers pass the shape's own
// extent; beyond its ends the end colours continue. The gradient stays the source afterwards, so a
// solid layer that follows needs SetColor.
void LinearFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& a, const Rgba& b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
}

void RadialFill(cairo_t* cr, double cx, double cy, double r0, double r1, const Rgba& a, const Rgba& b) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
}

void GlowStroke(cairo_t* cr, const Rgba& c, double width, int steps) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Passes run from widest to narrowest while alpha rises. With steps = 4 the factors on c.a are
  // 0, 0.1375, 0.275 and 0.4125, so the core builds up brightest. The widest pass has alpha 0, so
  // at least 2 steps are needed to see anything.
  for (int i = steps; i >= 1; --i) {
    double t = static_cast<double>(i) / steps;
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, width * t);
    SetColor(cr, {c.r, c.g, c.b, c.a * (1.0 - t) * 2.2 / steps});
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

// ---- suits -----------------------------------------------------------------------------
// Each outline is drawn in a box of height 1 centred on the origin, then scaled.

static void HeartUnit(cairo_t* cr, double flip) {
  // flip = 1: heart, point down; -1: upside-down heart (the body of a spade)
  double s = flip;
  // Multiplying y by -1 mirrors the heart and also reverses its drawing direction. A spade's stem
  // runs in that reversed direction too, so body and stem add up under the winding rule instead of
  // cancelling.
  cairo_move_to(cr, 0, 0.5 * s);
  cairo_curve_to(cr, -0.18, 0.30 * s, -0.52, 0.10 * s, -0.52, -0.17 * s);
  cairo_curve_to(cr, -0.52, -0.40 * s, -0.33, -0.50 * s, -0.24, -0.50 * s);
  cairo_curve_to(cr, -0.10, -0.50 * s, -0.02, -0.42 * s, 0, -0.32 * s);
  cairo_curve_to(cr, 0.02, -0.42 * s, 0.10, -0.50 * s, 0.24, -0.50 * s);
  cairo_curve_to(cr, 0.33, -0.50 * s, 0.52, -0.40 * s, 0.52, -0.17 * s);
  cairo_curve_to(cr, 0.52, 0.10 * s, 0.18, 0.30 * s, 0, 0.5 * s);
  cairo_close_path(cr);
}

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  switch (suit) {
    case Suit::HEARTS:
      HeartUnit(cr, 1);
      break;
    case Suit::DIAMONDS:
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.12, -0.28, 0.26, -0.12, 0.38, 0);
      cairo_curve_to(cr, 0.26, 0.12, 0.12, 0.28, 0, 0.5);
      cairo_curve_to(cr, -0.12, 0.28, -0.26, 0.12, -0.38, 0);
      cairo_curve_to(cr, -0.26, -0.12, -0.12, -0.28, 0, -0.5);
      cairo_close_path(cr);
      break;
    case Suit::SPADES:
      cairo_save(cr);
      cairo_translate(cr, 0, -0.08);
      cairo_scale(cr, 1.0, 0.84);
      HeartUnit(cr, -1);
      cairo_restore(cr);
      cairo_move_to(cr, -0.03, 0.16);
      cairo_curve_to(cr, -0.05, 0.32, -0.12, 0.44, -0.22, 0.5);
      cairo_line_to(cr, 0.22, 0.5);
      cairo_curve_to(cr, 0.12, 0.44, 0.05, 0.32, 0.03, 0.16);
      cairo_close_path(cr);
      break;
    case Suit::CLUBS:
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, -0.25, 0.235, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, -0.255, 0.09, 0.235, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0.255, 0.09, 0.235, 0, 2 * M_PI);
      cairo_move_to(cr, -0.09, 0.0);
      cairo_line_to(cr, 0.09, 0.0);
      cairo_line_to(cr, 0.09, 0.1);
      cairo_line_to(cr, -0.09, 0.1);
      cairo_close_path(cr);
      cairo_move_to(cr, -0.035, 0.12);
      cairo_curve_to(cr, -0.05, 0.32, -0.12, 0.44, -0.22, 0.5);
      cairo_line_to(cr, 0.22, 0.5);
      cairo_curve_to(cr, 0.12, 0.44, 0.05, 0.32, 0.035, 0.12);
      cairo_close_path(cr);
      break;
  }
  cairo_restore(cr);
}

void FillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, const Rgba& c) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SuitPath(cr, suit, cx, cy, size);
  SetColor(cr, c);
  cairo_fill(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  for (int i = 0; i < points * 2; ++i) {
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// ---- text ------------------------------------------------------------------------------

namespace {
// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string(style.font.c_str());
  pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (style.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}
}  // namespace

double MeasureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = MakeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  g_object_unref(layout);
  return ink.width;
}

// Cuts the size by 5% per try and never enlarges. A title 1000 wide with 880 allowed needs about
// three cuts, to 0.857 of its size. It gives up once the size is 4 or less, so the result can
// still be too wide.
TextStyle FitText(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth) {
  while (style.size > 4 && MeasureText(cr, text, style) > maxWidth) style.size *= 0.95;
  return style;
}

double DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
  PangoLayout* layout = MakeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Subtracting ink.x places the visible glyphs, not the layout's origin, at x. Centred on 480
  // with ink.x 3 and width 100, left is 427 and the ink covers 430 to 530.
  double left = x - ink.x;
  if (style.align == Align::Center) left = x - ink.x - ink.width / 2.0;
  if (style.align == Align::Right) left = x - ink.x - ink.width;
  double top = y - ink.y - ink.height / 2.0;
  cairo_save(cr);
  cairo_move_to(cr, left, top);
  if (style.outline > 0) {
    pango_cairo_layout_path(cr, layout);
    SetColor(cr, style.outlineColor);
    // The stroke straddles the glyph edge and the fill then hides its inner half, so doubling the
    // width leaves the requested outline outside.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The stroke cleared the current point; without this move the letters would not land on their
    // outline.
    cairo_move_to(cr, left, top);
  }
  SetColor(cr, style.color);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
  return ink.width;
}

// ---- noise -----------------------------------------------------------------------------

uint32_t Rng::Next() {
  // The state advances by a multiply and add that wraps at 64 bits, while the result is scrambled
  // from the old state, as in the PCG generators.
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

PeriodicNoise::PeriodicNoise(uint32_t seed, int period) : period_(period), lattice_(period * period) {
  Rng rng(seed);
  for (float& v : lattice_) v = static_cast<float>(rng.Uniform());
}

double PeriodicNoise::At(double u, double v) const {
  double x = (u - std::floor(u)) * period_;
  double y = (v - std::floor(v)) * period_;
  // The remainder catches a u just below zero, which can round up to a full period. The neighbours
  // wrap to index 0 in the same way, which makes opposite edges of the tile meet.
  int x0 = static_cast<int>(x) % period_, y0 = static_cast<int>(y) % period_;
  int x1 = (x0 + 1) % period_, y1 = (y0 + 1) % period_;
  double fx = x - std::floor(x), fy = y - std::floor(y);
  // Smoothing flattens the slope at lattice points, so the grid's creases do not show; 0.25
  // becomes 0.15625.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto L = [&](int i, int j) { return lattice_[j * period_ + i]; };
  double a = L(x0, y0) + (L(x1, y0) - L(x0, y0)) * fx;
  double b = L(x0, y1) + (L(x1, y1) - L(x0, y1)) * fx;
  return a + (b - a) * fy;
}

double PeriodicNoise::Fbm(const std::vector<PeriodicNoise>& octaves, double u, double v) {
  double sum = 0, weight = 0, amp = 1;
  for (const auto& o : octaves) {
    sum += o.At(u, v) * amp;
    weight += amp;
    amp *= 0.5;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the result in the range of a
  // single one. An empty list would divide zero by zero, so at least one octave is required.
  return sum / weight;
}

std::vector<PeriodicNoise> MakeOctaves(uint32_t seed, int basePeriod, int count) {
  std::vector<PeriodicNoise> out;
  for (int i = 0; i < count; ++i) out.emplace_back(seed + 977u * i, basePeriod << i);
  return out;
}

void PutPixel(Canvas& canvas, int x, int y, const Rgba& c) {
  unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
  int stride = cairo_image_surface_get_stride(canvas.Surface());
  // The stride counts bytes and x counts pixels. Neither coordinate is checked, so both must lie
  // on the canvas.
  auto* px = reinterpret_cast<uint32_t*>(data + y * stride) + x;
  auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
  // ARGB32 stores colour multiplied by alpha: white at 0.5 becomes 128 in all four channels. The
  // old pixel is replaced, not blended.
  uint32_t a = ch(c.a);
  *px = (a << 24) | (ch(c.r * c.a) << 16) | (ch(c.g * c.a) << 8) | ch(c.b * c.a);
}

}  // namespace art
