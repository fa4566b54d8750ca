// Joins screenshots side by side into one strip, each frame scaled down and
// captioned, for looking at an animation's run on one picture:
//   frame_strip OUT.png SCALE CAPTION=FRAME.png [CAPTION=FRAME.png ...]
// Not part of the game; tools/strip/celebration_strips.sh runs it.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Pixels around and between frames: two scaled frames 100 wide give a strip of 8 + 108 + 108 =
// 224.
constexpr int kGap = 8;
constexpr int kCaptionHeight = 26;

// Has no destructor, so copies share one surface; main destroys it once, after drawing.
struct Frame {
  std::string caption;
  cairo_surface_t* picture = nullptr;
};

}  // namespace

// Works in two passes, because the strip's surface needs its final size before anything is drawn:
// the first loads and measures the frames, the second paints them left to right.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: frame_strip OUT.png SCALE CAPTION=FRAME.png ...\n");
    return 2;
  }
  const double scale = std::atof(argv[2]);
  // Text that isn't a number becomes 0 in atof and is refused here; the negated form also refuses
  // NaN.
  if (!(scale > 0.0 && scale <= 1.0)) {
    std::fprintf(stderr, "frame_strip: SCALE must lie in (0, 1], not %s\n", argv[2]);
    return 2;
  }
  std::vector<Frame> frames;
  int width = kGap;
  int height = 0;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    // Splits at the first '=', so later ones stay in the path; without one, the whole argument is
    // the path and the caption is empty.
    const auto eq = arg.find('=');
    Frame frame{eq == std::string::npos ? "" : arg.substr(0, eq), nullptr};
    const std::string path = eq == std::string::npos ? arg : arg.substr(eq + 1);
    frame.picture = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through the surface's status, not a null pointer.
    if (cairo_surface_status(frame.picture) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "frame_strip: cannot read %s\n", path.c_str());
      return 1;
    }
    // Adding 0.5 rounds to the nearest pixel: 333 at scale 0.5 gives 167.
    const int w = static_cast<int>(cairo_image_surface_get_width(frame.picture) * scale + 0.5);
    const int h = static_cast<int>(cairo_image_surface_get_height(frame.picture) * scale + 0.5);
    width += w + kGap;
    if (h > height) height = h;
    frames.push_back(frame);
  }
  height += 2 * kGap + kCaptionHeight;

  cairo_surface_t* strip = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(strip);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
  cairo_paint(cr);
  double x = kGap;
  for (const Frame& frame : frames) {
    const double w = cairo_image_surface_get_width(frame.picture) * scale;
    cairo_save(cr);
    // Translating before scaling keeps the offsets in strip pixels; the other way round they would
    // shrink too.
    cairo_translate(cr, x, kGap);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, frame.picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Drops the scale, so captions keep their size whatever SCALE is.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, frame.caption.c_str(), &extents);
    // Centres the caption under its frame: text 80 wide below a frame of 200 starts 60 in.
    cairo_move_to(cr, x + (w - extents.width) * 0.5, height - kGap - 8);
    cairo_show_text(cr, frame.caption.c_str());
    x += w + kGap;
    cairo_surface_destroy(frame.picture);
  }
  cairo_destroy(cr);
  const cairo_status_t written = cairo_surface_write_to_png(strip, argv[1]);
  cairo_surface_destroy(strip);
  if (written != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "frame_strip: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
