// Drawing helpers shared by every picture generator: an RAII canvas over a Cairo image
// surface, colours, rounded shapes, suit outlines, text set with Pango, and periodic noise
// for seamless textures. Used only by the art generator in tools/art.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
Rgba Hex(uint32_t rgb, double alpha = 1.0);
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba Lighter(const Rgba& c, double amount);  // towards white
Rgba Darker(const Rgba& c, double amount);   // towards black

enum class Suit { SPADES = 1, HEARTS = 2, CLUBS = 3, DIAMONDS = 4 };

// One ARGB picture being drawn; owns its surface and context.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Writes <assetDir>/<resourcePath>.png, creating folders on the way.
  void Save(const std::filesystem::path& assetDir, const std::string& resourcePath) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void SetColor(cairo_t* cr, const Rgba& c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& c);
void LinearFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& a, const Rgba& b);
void RadialFill(cairo_t* cr, double cx, double cy, double r0, double r1, const Rgba& a, const Rgba& b);
// A soft glow: the current path blurred by stroking it many times with falling alpha.
void GlowStroke(cairo_t* cr, const Rgba& c, double width, int steps);

// Suit outline centred on (cx, cy) with the given height, added to the current path.
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
void FillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, const Rgba& c);
// Five- (or n-) pointed star path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);

enum class Align { Left, Center, Right };
struct TextStyle {
  std::string font = "Noto Sans Bold";  // Pango font description without size
  double size = 20;                      // pixel height of the em
  Rgba color{0, 0, 0, 1};
  Align align = Align::Center;
  double letterSpacing = 0;  // in pixels
  double outline = 0;        // outline width in pixels, drawn under the fill
  Rgba outlineColor{0, 0, 0, 1};
};
// Draws one line of text with its ink box vertically centred on y; returns the ink width.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
// Ink width of a line of text in the given style.
double MeasureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// Shrinks the style's size until the line fits maxWidth.
TextStyle FitText(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth);

// Seamless value noise in [0,1] with `period` lattice cells across the unit square.
class PeriodicNoise {
 public:
  PeriodicNoise(uint32_t seed, int period);
  double At(double u, double v) const;  // u, v in [0,1) wrap
  // Sum of octaves, each doubling the lattice, still seamless.
  static double Fbm(const std::vector<PeriodicNoise>& octaves, double u, double v);

 private:
  int period_;
  std::vector<float> lattice_;
};
std::vector<PeriodicNoise> MakeOctaves(uint32_t seed, int basePeriod, int count);

// Small deterministic generator for scattering details.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  uint32_t Next();
  double Uniform(double lo = 0, double hi = 1);

 private:
  uint64_t state_;
};

// Per-pixel access for procedural textures (premultiplied ARGB32).
void PutPixel(Canvas& canvas, int x, int y, const Rgba& c);

}  // namespace art
