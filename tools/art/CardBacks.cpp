// The seven card backs. Every back shares one build: a white rim, a rounded inner panel
// with the back's own pattern, and a small emblem in the middle, so the set reads as one
// family while each type keeps its own colour and motif.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;
constexpr double RIM = 11;

struct BackStyle {
  std::string type;
  Rgba base, dark, light, accent;
  std::function<void(cairo_t*, const BackStyle&, double x, double y, double w, double h)> pattern;
};

void Lattice(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 8);
  LinearFill(cr, x, y, x, y + h, s.base, s.dark);
  cairo_set_line_width(cr, 1.6);
  double step = 16;
  for (double d = -h; d < w + h; d += step) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
    cairo_move_to(cr, x + d, y + h);
    cairo_line_to(cr, x + d + h, y);
  }
  SetColor(cr, {s.light.r, s.light.g, s.light.b, 0.55});
  cairo_stroke(cr);
  // a dot in the middle of every diamond of the lattice
  for (int j = 0; j * step / 2 <= h; ++j) {
    for (int i = 0; i * step / 2 <= w; ++i) {
      if ((i + j) % 2 == 1) cairo_arc(cr, x + i * step / 2, y + j * step / 2, 1.8, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
    }
  }
  SetColor(cr, {s.accent.r, s.accent.g, s.accent.b, 0.8});
  cairo_fill(cr);
}

void Waves(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 8);
  LinearFill(cr, x, y, x + w, y + h, s.light, s.dark);
  for (int i = 0; i < 26; ++i) {
    double yy = y - 20 + i * 15;
    cairo_move_to(cr, x - 10, yy);
    for (double xx = x - 10; xx <= x + w + 10; xx += 4) {
      cairo_line_to(cr, xx, yy + 9 * std::sin((xx - x) / w * 4 * M_PI + i * 0.5));
    }
    SetColor(cr, i % 2 ? Rgba{1, 1, 1, 0.22} : Rgba{s.dark.r, s.dark.g, s.dark.b, 0.35});
    cairo_set_line_width(cr, i % 2 ? 2.0 : 4.0);
    cairo_stroke(cr);
  }
}

void Dark(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 8);
  RadialFill(cr, x + w / 2, y + h / 2, 10, h * 0.7, s.base, s.dark);
  // fine hexagon-ish grid of thin gold lines
  cairo_set_line_width(cr, 0.9);
  double step = 20;
  for (double yy = y + 10; yy < y + h; yy += step) {
    for (double xx = x + 10 + (static_cast<int>((yy - y) / step) % 2) * step / 2; xx < x + w; xx += step) {
      cairo_move_to(cr, xx, yy - 6);
      cairo_line_to(cr, xx + 6, yy);
      cairo_line_to(cr, xx, yy + 6);
      cairo_line_to(cr, xx - 6, yy);
      cairo_close_path(cr);
    }
  }
  SetColor(cr, {s.accent.r, s.accent.g, s.accent.b, 0.35});
  cairo_stroke(cr);
  RoundedRect(cr, x + 6, y + 6, w - 12, h - 12, 6);
  SetColor(cr, {s.accent.r, s.accent.g, s.accent.b, 0.8});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double r, const Rgba& petal, const Rgba& heart) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    cairo_rotate(cr, a);
    cairo_scale(cr, r * 0.55, r * 0.36);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, petal);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * M_PI);
  SetColor(cr, heart);
  cairo_fill(cr);
}

void Flowers(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 8);
  LinearFill(cr, x, y, x, y + h, s.base, s.dark);
  Rng rng(77);
  double step = 36;
  for (double yy = y + 6; yy < y + h + step; yy += step * 0.9) {
    int row = static_cast<int>((yy - y) / (step * 0.9));
    for (double xx = x + (row % 2) * step / 2; xx < x + w + step; xx += step) {
      // leaves
      for (int k = 0; k < 2; ++k) {
        double a = rng.Uniform(0, 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, xx + std::cos(a) * 11, yy + std::sin(a) * 11);
        cairo_rotate(cr, a);
        cairo_scale(cr, 8, 3.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, {s.light.r, s.light.g, s.light.b, 0.45});
        cairo_fill(cr);
      }
      bool alt = (row + static_cast<int>((xx - x) / step)) % 2;
      Flower(cr, xx, yy, 11, alt ? s.accent : Lighter(s.accent, 0.55), Hex(0xFFD34D));
    }
  }
}

void Polygons(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  // a jittered triangle mesh shaded between the style's colours
  const int cols = 6, rows = 9;
  Rng rng(913);
  double px[rows + 1][cols + 1], py[rows + 1][cols + 1];
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= cols; ++i) {
      double jx = (i == 0 || i == cols) ? 0 : rng.Uniform(-0.3, 0.3);
      double jy = (j == 0 || j == rows) ? 0 : rng.Uniform(-0.3, 0.3);
      px[j][i] = x + (i + jx) * w / cols;
      py[j][i] = y + (j + jy) * h / rows;
    }
  }
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, 8);
  cairo_clip(cr);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      for (int tri = 0; tri < 2; ++tri) {
        double t = (static_cast<double>(i) / cols + static_cast<double>(j) / rows) / 2;
        Rgba c = Mix(s.light, s.dark, std::clamp(t + rng.Uniform(-0.18, 0.18), 0.0, 1.0));
        if (tri == 0) {
          cairo_move_to(cr, px[j][i], py[j][i]);
          cairo_line_to(cr, px[j][i + 1], py[j][i + 1]);
          cairo_line_to(cr, px[j + 1][i], py[j + 1][i]);
        } else {
          cairo_move_to(cr, px[j][i + 1], py[j][i + 1]);
          cairo_line_to(cr, px[j + 1][i + 1], py[j + 1][i + 1]);
          cairo_line_to(cr, px[j + 1][i], py[j + 1][i]);
        }
        cairo_close_path(cr);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        SetColor(cr, {1, 1, 1, 0.08});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

void Checks(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 8);
  LinearFill(cr, x, y, x, y + h, s.base, s.dark);
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, 8);
  cairo_clip(cr);
  // concentric rounded frames and a diagonal weave
  for (int i = 0; i < 9; ++i) {
    double inset = 8 + i * 11;
    if (inset * 2 > w - 10) break;
    RoundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 10);
    SetColor(cr, {s.light.r, s.light.g, s.light.b, i % 2 ? 0.18 : 0.38});
    cairo_set_line_width(cr, i % 2 ? 1.2 : 3);
    cairo_stroke(cr);
  }
  for (double d = -h; d < w + h; d += 10) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h * 0.6, y + h);
  }
  SetColor(cr, {1, 1, 1, 0.06});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Ornate(cairo_t* cr, const BackStyle& s, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 8);
  LinearFill(cr, x, y, x + w, y + h, s.base, s.dark);
  // wood-like grain lines
  auto oct = MakeOctaves(5, 4, 3);
  for (int i = 0; i < 40; ++i) {
    double yy = y + i * h / 40;
    cairo_move_to(cr, x, yy);
    for (double xx = x; xx <= x + w; xx += 6) {
      double n = PeriodicNoise::Fbm(oct, (xx - x) / w, (yy - y) / h);
      cairo_line_to(cr, xx, yy + (n - 0.5) * 14);
    }
    SetColor(cr, {s.dark.r, s.dark.g, s.dark.b, 0.25});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // scroll corners
  for (int corner = 0; corner < 4; ++corner) {
    double cx = (corner % 2) ? x + w - 22 : x + 22;
    double cy = (corner / 2) ? y + h - 22 : y + 22;
    for (int k = 0; k < 3; ++k) {
      cairo_arc(cr, cx, cy, 6 + k * 5, 0, 2 * M_PI);
      SetColor(cr, {s.accent.r, s.accent.g, s.accent.b, 0.7 - k * 0.18});
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
  RoundedRect(cr, x + 7, y + 7, w - 14, h - 14, 6);
  SetColor(cr, s.accent);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

void DrawEmblem(cairo_t* cr, const BackStyle& s) {
  double cx = W / 2, cy = H / 2;
  cairo_arc(cr, cx, cy, 36, 0, 2 * M_PI);
  SetColor(cr, {0, 0, 0, 0.18});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 33, 0, 2 * M_PI);
  RadialFill(cr, cx - 8, cy - 10, 2, 40, Lighter(s.base, 0.25), s.dark);
  cairo_arc(cr, cx, cy, 33, 0, 2 * M_PI);
  SetColor(cr, s.accent);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
  SetColor(cr, {s.accent.r, s.accent.g, s.accent.b, 0.5});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // four suits in a cross
  const Suit suits[4] = {Suit::SPADES, Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS};
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2 - M_PI / 2;
    FillSuit(cr, suits[i], cx + std::cos(a) * 13, cy + std::sin(a) * 13, 13, s.accent);
  }
}

void DrawBack(const BackStyle& s, const std::filesystem::path& dir) {
  Canvas c(CARD_WIDTH, CARD_HEIGHT);
  cairo_t* cr = c.cr();
  RoundedRect(cr, 1, 1, W - 2, H - 2, CARD_RADIUS);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xC9C9C4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  RoundedRect(cr, RIM, RIM, W - 2 * RIM, H - 2 * RIM, 9);
  cairo_clip(cr);
  s.pattern(cr, s, RIM, RIM, W - 2 * RIM, H - 2 * RIM);
  cairo_restore(cr);
  // soft inner shade at the panel's edge
  RoundedRect(cr, RIM + 1, RIM + 1, W - 2 * RIM - 2, H - 2 * RIM - 2, 9);
  SetColor(cr, {0, 0, 0, 0.25});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawEmblem(cr, s);
  c.Save(dir, "Sprites/CardBacks/" + s.type);
}

}  // namespace

void DrawCardBacks(const std::filesystem::path& assetDir) {
  const BackStyle styles[] = {
      {"CLASSIC", Hex(0xC9283A), Hex(0x8E1426), Hex(0xF4B9BF), Hex(0xFFE7A8), Lattice},
      {"PURPLE_WAVES", Hex(0x7A3FB8), Hex(0x3F1870), Hex(0xB07CE8), Hex(0xF2E4FF), Waves},
      {"DARK", Hex(0x33363D), Hex(0x121317), Hex(0x6A6E78), Hex(0xD9B45A), Dark},
      {"FLOWERS", Hex(0x1F8A78), Hex(0x11594F), Hex(0x9BE3C5), Hex(0xFF8FA3), Flowers},
      {"PURPLE_POLYGONS", Hex(0x6B3AA8), Hex(0x2A1352), Hex(0xB98AF0), Hex(0xF0E2FF), Polygons},
      {"BLUE", Hex(0x2466C4), Hex(0x123C82), Hex(0x9CC4FF), Hex(0xE6F0FF), Checks},
      {"BROWN", Hex(0x8A5A34), Hex(0x55321A), Hex(0xC99A6A), Hex(0xF1D38E), Ornate},
  };
  for (const BackStyle& s : styles) DrawBack(s, assetDir);
}

}  // namespace art
