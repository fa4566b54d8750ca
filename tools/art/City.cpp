// The main screen's city backdrop and its lit windows. The backdrop is drawn in light,
// neutral tones because the screen tints it with its day or night colour; the windows are a
// separate warm layer, shown only at night, laid exactly over the backdrop's windows.
#include <cmath>
#include <vector>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

constexpr int CW = 1080, CH = 1920;

struct Window {
  double x, y, w, h;
  bool lit;
  Rgba light;
};

struct Building {
  double x, w, top;
  Rgba body;
  int roof;  // 0 flat, 1 antenna, 2 stepped, 3 dome
  std::vector<Window> windows;
};

std::vector<std::vector<Building>> Layout() {
  std::vector<std::vector<Building>> layers(3);
  Rng rng(1955);
  const double minTop[3] = {CH - 1000, CH - 760, CH - 520};
  const double maxTop[3] = {CH - 620, CH - 460, CH - 260};
  const Rgba tone[3] = {Hex(0xD9DEE6), Hex(0xB9C0CC), Hex(0x949DAD)};
  for (int l = 0; l < 3; ++l) {
    double x = -rng.Uniform(0, 60);
    while (x < CW) {
      Building b;
      b.w = rng.Uniform(110, 220) - l * 10;
      b.x = x;
      b.top = rng.Uniform(minTop[l], maxTop[l]);
      b.body = tone[l];
      b.roof = static_cast<int>(rng.Uniform(0, 4));
      if (l > 0) {
        double ww = 16 + l * 2, wh = 24 + l * 2, gap = 14;
        int cols = static_cast<int>((b.w - 24) / (ww + gap));
        double startX = b.x + (b.w - cols * (ww + gap) + gap) / 2;
        for (double y = b.top + 34; y + wh < CH - 30; y += wh + gap) {
          for (int i = 0; i < cols; ++i) {
            bool lit = rng.Uniform() < 0.38;
            Rgba light = Mix(Hex(0xFFD27A), Hex(0xFFF1C4), rng.Uniform());
            b.windows.push_back({startX + i * (ww + gap), y, ww, wh, lit, light});
          }
        }
      }
      layers[l].push_back(b);
      x += b.w + rng.Uniform(-10, 18);
    }
  }
  return layers;
}

void DrawRoof(cairo_t* cr, const Building& b) {
  switch (b.roof) {
    case 1:
      cairo_rectangle(cr, b.x + b.w / 2 - 3, b.top - 70, 6, 70);
      cairo_rectangle(cr, b.x + b.w / 2 - 16, b.top - 18, 32, 18);
      break;
    case 2:
      cairo_rectangle(cr, b.x + b.w * 0.15, b.top - 30, b.w * 0.7, 30);
      cairo_rectangle(cr, b.x + b.w * 0.3, b.top - 56, b.w * 0.4, 26);
      break;
    case 3:
      cairo_arc(cr, b.x + b.w / 2, b.top, b.w * 0.32, M_PI, 2 * M_PI);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawCity(const std::filesystem::path& assetDir) {
  auto layers = Layout();
  Canvas day(CW, CH);
  cairo_t* cr = day.cr();
  cairo_rectangle(cr, 0, 0, CW, CH);
  LinearFill(cr, 0, 0, 0, CH, Hex(0xFFFFFF), Hex(0xE9EDF3));
  // a few soft clouds
  Rng rng(31);
  for (int i = 0; i < 9; ++i) {
    double x = rng.Uniform(0, CW), y = rng.Uniform(160, 820), r = rng.Uniform(60, 130);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 2.4, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    RadialFill(cr, 0, 0, 0, r, {1, 1, 1, 0.7}, {1, 1, 1, 0});
    cairo_restore(cr);
  }
  for (const auto& layer : layers) {
    for (const Building& b : layer) {
      cairo_rectangle(cr, b.x, b.top, b.w, CH - b.top);
      DrawRoof(cr, b);
      SetColor(cr, b.body);
      cairo_fill(cr);
      // a lit edge on the left of each building
      cairo_rectangle(cr, b.x, b.top, 6, CH - b.top);
      SetColor(cr, Lighter(b.body, 0.25));
      cairo_fill(cr);
      for (const Window& w : b.windows) {
        cairo_rectangle(cr, w.x, w.y, w.w, w.h);
        SetColor(cr, Darker(b.body, 0.16));
        cairo_fill(cr);
      }
    }
  }
  // ground haze at the foot of the skyline
  cairo_rectangle(cr, 0, CH - 360, CW, 360);
  LinearFill(cr, 0, CH - 360, 0, CH, {1, 1, 1, 0}, {1, 1, 1, 0.35});
  day.Save(assetDir, "Sprites/City/backdrop");

  Canvas night(CW, CH);
  cr = night.cr();
  for (size_t l = 0; l < layers.size(); ++l) {
    // a nearer building hides the windows behind it: clear its shape before its own windows
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Building& b : layers[l]) {
      cairo_rectangle(cr, b.x, b.top, b.w, CH - b.top);
      DrawRoof(cr, b);
      cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const Building& b : layers[l]) {
      for (const Window& w : b.windows) {
        if (!w.lit) continue;
        cairo_rectangle(cr, w.x - 8, w.y - 8, w.w + 16, w.h + 16);
        RadialFill(cr, w.x + w.w / 2, w.y + w.h / 2, 2, w.h, {w.light.r, w.light.g, w.light.b, 0.35},
                   {w.light.r, w.light.g, w.light.b, 0});
        cairo_rectangle(cr, w.x, w.y, w.w, w.h);
        SetColor(cr, w.light);
        cairo_fill(cr);
      }
    }
  }
  night.Save(assetDir, "Sprites/City/night_windows");
}

}  // namespace art
