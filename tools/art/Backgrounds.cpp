// Table backgrounds: for every background type a seamless tiling pattern laid on the table,
// a preview for the settings screen, and for the deep-space type the sky picture that the
// sky material turns. The camera colours live in ThemeArt.json beside the pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

constexpr int PATTERN = 512;

enum class Surface { Felt, Damask, Leather, Carbon, Stars };

struct Background {
  std::string type;
  Rgba base;
  Surface surface;
};

// Fills the pattern pixel by pixel; every term is periodic over the tile.
void DrawPattern(Canvas& c, const Background& b, uint32_t seed) {
  cairo_surface_flush(c.Surface());
  auto coarse = MakeOctaves(seed, 4, 3);
  auto fine = MakeOctaves(seed + 11, 64, 3);
  auto cells = MakeOctaves(seed + 23, 32, 2);
  for (int y = 0; y < PATTERN; ++y) {
    for (int x = 0; x < PATTERN; ++x) {
      double u = (x + 0.5) / PATTERN, v = (y + 0.5) / PATTERN;
      double n1 = PeriodicNoise::Fbm(coarse, u, v);
      double n2 = PeriodicNoise::Fbm(fine, u, v);
      Rgba col = b.base;
      switch (b.surface) {
        case Surface::Felt:
        case Surface::Damask: {
          double shade = (n1 - 0.5) * 0.10 + (n2 - 0.5) * 0.16;
          col = shade > 0 ? Lighter(b.base, shade) : Darker(b.base, -shade);
          if (b.surface == Surface::Damask) {
            // a faint diamond motif, eight repeats across the tile
            double fu = std::fmod(u * 8, 1.0) - 0.5, fv = std::fmod(v * 8, 1.0) - 0.5;
            double d = std::abs(fu) + std::abs(fv);
            double ring = std::exp(-std::pow((d - 0.32) / 0.03, 2.0));
            double dot = std::exp(-std::pow(d / 0.06, 2.0));
            col = Lighter(col, 0.05 * ring + 0.05 * dot);
          }
          break;
        }
        case Surface::Leather: {
          double cell = PeriodicNoise::Fbm(cells, u, v);
          double crease = std::exp(-std::pow((cell - 0.5) / 0.035, 2.0));
          double shade = (n1 - 0.5) * 0.14 + (n2 - 0.5) * 0.10 - crease * 0.11;
          col = shade > 0 ? Lighter(b.base, shade) : Darker(b.base, -shade);
          break;
        }
        case Surface::Carbon: {
          // a woven twill: alternating diagonal bands inside 16 px squares
          int cx = x / 16, cy = y / 16;
          double fx = (x % 16) / 16.0, fy = (y % 16) / 16.0;
          bool along = (cx + cy) % 2 == 0;
          double ridge = along ? std::sin(fx * M_PI) : std::sin(fy * M_PI);
          double shade = (ridge - 0.6) * 0.12 + (n2 - 0.5) * 0.06;
          col = shade > 0 ? Lighter(b.base, shade) : Darker(b.base, -shade);
          break;
        }
        case Surface::Stars: {
          // a thin haze only; the stars are painted below; the sky shows through
          double haze = std::max(0.0, n1 - 0.55) * 0.5;
          col = {0.55, 0.45, 0.95, haze};
          break;
        }
      }
      PutPixel(c, x, y, col);
    }
  }
  cairo_surface_mark_dirty(c.Surface());
  if (b.surface == Surface::Stars) {
    Rng rng(seed);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 160; ++i) {
      double x = rng.Uniform(0, PATTERN), y = rng.Uniform(0, PATTERN), r = rng.Uniform(0.5, 1.6);
      double a = rng.Uniform(0.35, 0.95);
      for (int dx = -1; dx <= 1; ++dx) {  // wrap across the tile edge
        for (int dy = -1; dy <= 1; ++dy) {
          cairo_arc(cr, x + dx * PATTERN, y + dy * PATTERN, r * 3, 0, 2 * M_PI);
          RadialFill(cr, x + dx * PATTERN, y + dy * PATTERN, 0, r * 3, {1, 1, 1, a}, {0.8, 0.85, 1, 0});
        }
      }
    }
  }
}

// A phone-shaped preview: the pattern at half size, a vignette and three small cards.
void DrawPreview(const Canvas& pattern, const Background& b, const std::filesystem::path& dir) {
  const int pw = 240, ph = 360;
  Canvas c(pw, ph);
  cairo_t* cr = c.cr();
  RoundedRect(cr, 2, 2, pw - 4, ph - 4, 22);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  SetColor(cr, b.base);
  cairo_fill(cr);
  if (b.type == "ANIMATED_DEEP_SPACE") {
    // the sky colours under the star layer
    cairo_rectangle(cr, 0, 0, pw, ph);
    LinearFill(cr, 0, 0, pw, ph, Hex(0x1B1446), Hex(0x050512));
    cairo_arc(cr, pw * 0.3, ph * 0.35, 120, 0, 2 * M_PI);
    RadialFill(cr, pw * 0.3, ph * 0.35, 0, 120, Hex(0x7B3FD0, 0.45), Hex(0x7B3FD0, 0));
    cairo_arc(cr, pw * 0.75, ph * 0.7, 100, 0, 2 * M_PI);
    RadialFill(cr, pw * 0.75, ph * 0.7, 0, 100, Hex(0x1FB5C9, 0.35), Hex(0x1FB5C9, 0));
  }
  cairo_pattern_t* p = cairo_pattern_create_for_surface(pattern.Surface());
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, 2, 2);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 0, pw, ph);
  RadialFill(cr, pw / 2.0, ph / 2.0, ph * 0.3, ph * 0.75, {0, 0, 0, 0}, {0, 0, 0, 0.35});
  // three cards: two backs, one face
  for (int i = 0; i < 3; ++i) {
    double x = 40 + i * 58, y = 120 + (i == 1 ? -12 : 0);
    cairo_save(cr);
    cairo_translate(cr, x + 24, y + 34);
    cairo_rotate(cr, (i - 1) * 0.16);
    FillRounded(cr, -24 + 2, -34 + 3, 48, 68, 5, {0, 0, 0, 0.3});
    FillRounded(cr, -24, -34, 48, 68, 5, Hex(0xFFFFFF));
    if (i == 1) {
      FillSuit(cr, Suit::HEARTS, 0, 4, 26, Hex(0xD01C2B));
      DrawText(cr, "A", -14, -22, {.font = "Noto Serif Bold", .size = 14, .color = Hex(0xD01C2B)});
    } else {
      FillRounded(cr, -20, -30, 40, 60, 3, i == 0 ? Hex(0xC9283A) : Hex(0x2466C4));
    }
    cairo_restore(cr);
  }
  // seven small piles with their top cards turned up
  for (int i = 0; i < 7; ++i) {
    double x = 14 + i * 31, y = 214;
    for (int k = 0; k <= i % 4; ++k) {
      FillRounded(cr, x, y + k * 9, 27, 38, 3, Hex(0xFFFFFF));
      FillRounded(cr, x + 2, y + k * 9 + 2, 23, 34, 2, k == i % 4 ? Hex(0xF4F4F0) : Hex(0xC9283A));
    }
    FillSuit(cr, i % 2 ? Suit::SPADES : Suit::DIAMONDS, x + 13.5, y + (i % 4) * 9 + 19, 12,
             i % 2 ? Hex(0x16161A) : Hex(0xD01C2B));
  }
  // four foundation outlines
  for (int i = 0; i < 4; ++i) {
    RoundedRect(cr, 26 + i * 50, 24, 40, 56, 5);
    SetColor(cr, {1, 1, 1, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  RoundedRect(cr, 2, 2, pw - 4, ph - 4, 22);
  SetColor(cr, {1, 1, 1, 0.9});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.Save(dir, "Sprites/Backgrounds/" + b.type + "/preview");
}

// The deep-space sky: an equirectangular picture, seamless from left to right.
void DrawSky(const std::filesystem::path& dir) {
  const int sw = 2048, sh = 1024;
  Canvas c(sw, sh);
  cairo_surface_flush(c.Surface());
  auto nebula = MakeOctaves(91, 4, 6);
  auto detail = MakeOctaves(57, 16, 4);
  auto tint = MakeOctaves(313, 2, 4);
  for (int y = 0; y < sh; ++y) {
    double v = (y + 0.5) / sh;
    for (int x = 0; x < sw; ++x) {
      double u = (x + 0.5) / sw;
      // sample the noise on a band that wraps in u; v is stretched to keep cells round
      double n = PeriodicNoise::Fbm(nebula, u, v);
      double d = PeriodicNoise::Fbm(detail, u, v);
      double t = PeriodicNoise::Fbm(tint, u, v);
      double k = std::clamp((n - 0.40) / 0.30, 0.0, 1.0);
      k = k * k * (3 - 2 * k);
      // wisps: the fine noise carves the clouds into filaments
      double cloud = std::clamp(k * (0.45 + 1.6 * (d - 0.5)), 0.0, 1.0);
      Rgba deep = Mix(Hex(0x060614), Hex(0x120E34), std::sin(v * M_PI));
      Rgba neb = Mix(Hex(0x8A3FD6), Hex(0x19B7C8), std::clamp((t - 0.38) * 4.0, 0.0, 1.0));
      Rgba col = Mix(deep, Darker(neb, 0.15), cloud * 0.85);
      col = Lighter(col, cloud * cloud * cloud * 0.35);
      PutPixel(c, x, y, col);
    }
  }
  cairo_surface_mark_dirty(c.Surface());
  cairo_t* cr = c.cr();
  Rng rng(2718);
  for (int i = 0; i < 2600; ++i) {
    double x = rng.Uniform(0, sw), y = rng.Uniform(0, sh);
    double r = std::pow(rng.Uniform(), 6.0) * 2.6 + 0.5;
    double a = rng.Uniform(0.4, 1.0);
    Rgba star = Mix(Hex(0xFFFFFF), rng.Uniform() < 0.5 ? Hex(0xAFCBFF) : Hex(0xFFE2B0), rng.Uniform(0, 0.6));
    for (int dx = -1; dx <= 1; ++dx) {
      double xx = x + dx * sw;
      cairo_arc(cr, xx, y, r * 2.5, 0, 2 * M_PI);
      RadialFill(cr, xx, y, 0, r * 2.5, {star.r, star.g, star.b, a}, {star.r, star.g, star.b, 0});
      if (r > 2.2) {  // the brightest stars get a cross flare
        cairo_move_to(cr, xx - r * 6, y);
        cairo_line_to(cr, xx + r * 6, y);
        cairo_move_to(cr, xx, y - r * 6);
        cairo_line_to(cr, xx, y + r * 6);
        SetColor(cr, {star.r, star.g, star.b, 0.35});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
  c.Save(dir, "Textures/Sky/ANIMATED_DEEP_SPACE");
}

}  // namespace

void DrawBackgrounds(const std::filesystem::path& assetDir) {
  const Background backgrounds[] = {
      {"DEFAULT", Hex(0x1A7443), Surface::Damask},  {"BLUE", Hex(0x1D5EA8), Surface::Felt},
      {"LEATHER_BROWN", Hex(0x6E4325), Surface::Leather}, {"GREEN", Hex(0x3C9A3E), Surface::Felt},
      {"MAGENTA", Hex(0xA3246F), Surface::Felt},    {"PURPLE", Hex(0x5A2E91), Surface::Felt},
      {"RED", Hex(0x9C1F2B), Surface::Felt},        {"BLACK", Hex(0x1C1D22), Surface::Carbon},
      {"ANIMATED_DEEP_SPACE", Hex(0x0B0A1E), Surface::Stars},
  };
  uint32_t seed = 100;
  for (const Background& b : backgrounds) {
    Canvas pattern(PATTERN, PATTERN);
    DrawPattern(pattern, b, seed++);
    pattern.Save(assetDir, "Sprites/Backgrounds/" + b.type + "/pattern");
    DrawPreview(pattern, b, assetDir);
  }
  DrawSky(assetDir);
}

}  // namespace art
