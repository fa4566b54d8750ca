// Interface pictures: HUD icons and panels, main-screen buttons and icons, switches and
// selector markers, popup panels and buttons, the end-game panel and the new-record mark.
// Icons are white on transparent so a screen can tint them; panels and buttons carry colour.
//
// Contents: icon glyphs · buttons and panels · controls · the group writer.
#include <cmath>
#include <functional>
#include <string>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// Side of the square box the glyph functions draw in. Their coordinates are fixed numbers in that
// box, while SaveIcon sizes its canvas and RoundButton computes its scale from this constant, so
// changing it alone would shift or crop the glyphs.
constexpr int ICON = 128;
const Rgba WHITE{1, 1, 1, 1};

// Strokes the current path with round caps and joins and, as cairo_stroke does, empties it.
// Colour, width, cap and join stay set on the context, and several glyphs rely on that by calling
// cairo_fill straight afterwards without setting a colour.
void Stroke(cairo_t* cr, double width, const Rgba& c = WHITE) {
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// ---- icon glyphs (drawn in a 128 × 128 box) ---------------------------------------------

void IconTip(cairo_t* cr) {  // a light bulb
  cairo_move_to(cr, 44, 80);
  cairo_curve_to(cr, 44, 66, 30, 60, 30, 44);
  cairo_curve_to(cr, 30, 25, 46, 12, 64, 12);
  cairo_curve_to(cr, 82, 12, 98, 25, 98, 44);
  cairo_curve_to(cr, 98, 60, 84, 66, 84, 80);
  cairo_close_path(cr);
  SetColor(cr, WHITE);
  cairo_fill(cr);
  RoundedRect(cr, 46, 86, 36, 9, 4);
  cairo_fill(cr);
  RoundedRect(cr, 48, 99, 32, 9, 4);
  cairo_fill(cr);
  RoundedRect(cr, 55, 111, 18, 7, 3);
  cairo_fill(cr);
  cairo_move_to(cr, 52, 36);
  cairo_curve_to(cr, 52, 30, 57, 26, 63, 26);
  // Black at 0.18 over opaque white leaves a light grey of 0.82, so the mark shows as a darker
  // shade in the bulb rather than a hole.
  Stroke(cr, 5, {0, 0, 0, 0.18});
}

void IconWand(cairo_t* cr) {
  cairo_move_to(cr, 26, 104);
  cairo_line_to(cr, 80, 50);
  Stroke(cr, 13);
  cairo_move_to(cr, 70, 60);
  cairo_line_to(cr, 80, 50);
  Stroke(cr, 13, {1, 1, 1, 1});
  StarPath(cr, 88, 40, 26, 11, 5, 0.2);
  SetColor(cr, WHITE);
  cairo_fill(cr);
  for (auto [x, y, r] : {std::tuple{40.0, 30.0, 6.0}, {106.0, 84.0, 7.0}, {112.0, 18.0, 5.0}}) {
    StarPath(cr, x, y, r * 1.6, r * 0.5, 4);
    cairo_fill(cr);
  }
}

void IconUndo(cairo_t* cr) {
  cairo_move_to(cr, 40, 46);
  cairo_line_to(cr, 76, 46);
  cairo_curve_to(cr, 96, 46, 108, 60, 108, 78);
  cairo_curve_to(cr, 108, 96, 96, 108, 76, 108);
  cairo_line_to(cr, 48, 108);
  Stroke(cr, 13);
  cairo_move_to(cr, 16, 46);
  cairo_line_to(cr, 46, 20);
  cairo_line_to(cr, 46, 72);
  cairo_close_path(cr);
  SetColor(cr, WHITE);
  // Preserving the path lets the same triangle be stroked too; the 6-wide stroke with round joins
  // softens the arrowhead's corners and grows it by 3.
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void IconMenu(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 26, 36 + i * 28);
    cairo_line_to(cr, 102, 36 + i * 28);
  }
  Stroke(cr, 13);
}

void IconAutoComplete(cairo_t* cr) {  // a lightning bolt over a card
  RoundedRect(cr, 24, 20, 62, 88, 9);
  Stroke(cr, 8);
  cairo_move_to(cr, 84, 14);
  cairo_line_to(cr, 58, 66);
  cairo_line_to(cr, 78, 66);
  cairo_line_to(cr, 66, 114);
  cairo_line_to(cr, 106, 54);
  cairo_line_to(cr, 84, 54);
  cairo_line_to(cr, 98, 14);
  cairo_close_path(cr);
  SetColor(cr, WHITE);
  cairo_fill(cr);
}

// x and y give the card's centre: the origin is moved there before turning, and the rectangle is
// laid half to each side, so the card spins about its middle. A positive angle turns clockwise
// because y grows downwards. An outlined card reaches 3.5 past its edges, half its stroke width.
void MiniCard(cairo_t* cr, double x, double y, double w, double h, double angle, bool filled) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -w / 2, -h / 2, w, h, 8);
  if (filled) {
    SetColor(cr, WHITE);
    cairo_fill(cr);
  } else {
    Stroke(cr, 7);
  }
  cairo_restore(cr);
}

void IconDrawOne(cairo_t* cr) {
  MiniCard(cr, 64, 64, 62, 88, 0, true);
  DrawText(cr, "1", 64, 66, {.font = "Noto Sans Bold", .size = 60, .color = {0, 0, 0, 0.8}});
}

void IconDrawThree(cairo_t* cr) {
  // Back to front. The two outlined cards show through one another; the filled one goes last to
  // cover their lines and give the digit a solid ground. The digit stays upright because MiniCard
  // restores the rotation.
  MiniCard(cr, 44, 66, 52, 74, -0.25, false);
  MiniCard(cr, 64, 60, 52, 74, 0, false);
  MiniCard(cr, 84, 66, 52, 74, 0.25, true);
  DrawText(cr, "3", 86, 68, {.font = "Noto Sans Bold", .size = 46, .color = {0, 0, 0, 0.8}});
}

void IconVegas(cairo_t* cr) {  // a casino chip
  cairo_arc(cr, 64, 64, 52, 0, 2 * M_PI);
  SetColor(cr, WHITE);
  cairo_fill(cr);
  // CLEAR erases to transparency whatever the source colour, so the notches and ring below are
  // real holes in the white chip.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_save(cr);
    cairo_translate(cr, 64 + std::cos(a) * 44, 64 + std::sin(a) * 44);
    // After the turn the local x axis points outwards, so the 12 by 14 notch spans radii 38 to 50
    // and leaves 2 of rim outside it.
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -6, -7, 12, 14);
    cairo_restore(cr);
    // Cairo stores path points already transformed, so filling after the restore still erases the
    // turned rectangle.
    cairo_fill(cr);
  }
  cairo_arc(cr, 64, 64, 32, 0, 2 * M_PI);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Without the return to OVER the dollar sign would be erased instead of painted.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  DrawText(cr, "$", 64, 64, {.font = "Noto Sans Bold", .size = 42, .color = {0, 0, 0, 0.75}});
}

void IconSettings(cairo_t* cr) {  // a gear
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    double r = (i % 2 == 0) ? 54 : 42;
    // Arcs of 22.5 degrees alternate between radius 54 and 42. cairo_arc draws a line from the
    // current point to the start of the new arc, and those lines form the sides of the teeth.
    cairo_arc(cr, 64, 64, r, a0, a1);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hub runs against the direction of the outline, so under cairo's default winding rule the
  // two cancel and a hole of radius 18 is left. The new subpath before it prevents a line from the
  // rim to the hub.
  cairo_arc_negative(cr, 64, 64, 18, 2 * M_PI, 0);
  SetColor(cr, WHITE);
  cairo_fill(cr);
}

void IconStats(cairo_t* cr) {
  const double heights[4] = {38, 66, 50, 88};
  for (int i = 0; i < 4; ++i) {
    // Bars stand on y 108 and grow upwards: the height of 88 starts at y 20. A pitch of 25 with a
    // width of 19 leaves gaps of 6.
    RoundedRect(cr, 18 + i * 25, 108 - heights[i], 19, heights[i], 5);
    SetColor(cr, WHITE);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 14, 116);
  cairo_line_to(cr, 114, 116);
  Stroke(cr, 6);
}

void IconShare(cairo_t* cr) {
  const double pts[3][2] = {{94, 28}, {34, 64}, {94, 100}};
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  cairo_line_to(cr, pts[1][0], pts[1][1]);
  cairo_line_to(cr, pts[2][0], pts[2][1]);
  Stroke(cr, 9);
  for (const auto& p : pts) {
    cairo_arc(cr, p[0], p[1], 17, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void IconMoreGames(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    double x = 20 + (i % 2) * 48, y = 20 + (i / 2) * 48;
    RoundedRect(cr, x, y, 40, 40, 11);
    SetColor(cr, WHITE);
    if (i == 3) {
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      cairo_move_to(cr, x + 20, y + 9);
      cairo_line_to(cr, x + 20, y + 31);
      cairo_move_to(cr, x + 9, y + 20);
      cairo_line_to(cr, x + 31, y + 20);
      Stroke(cr, 6);
    } else {
      cairo_fill(cr);
    }
  }
}

void IconTrophy(cairo_t* cr) {
  cairo_move_to(cr, 34, 18);
  cairo_line_to(cr, 94, 18);
  cairo_curve_to(cr, 94, 60, 82, 78, 64, 78);
  cairo_curve_to(cr, 46, 78, 34, 60, 34, 18);
  cairo_close_path(cr);
  SetColor(cr, WHITE);
  cairo_fill(cr);
  cairo_arc(cr, 30, 40, 14, M_PI * 0.5, M_PI * 1.5);
  // With no new subpath, cairo joins the end of the left handle at (30, 26) to the start of the
  // right one at (98, 26). That line crosses the cup in the same white, so it blends in.
  cairo_arc(cr, 98, 40, 14, -M_PI * 0.5, M_PI * 0.5);
  Stroke(cr, 7);
  cairo_rectangle(cr, 57, 76, 14, 20);
  cairo_fill(cr);
  RoundedRect(cr, 38, 96, 52, 14, 4);
  cairo_fill(cr);
}

void IconBack(cairo_t* cr) {
  cairo_move_to(cr, 78, 22);
  cairo_line_to(cr, 36, 64);
  cairo_line_to(cr, 78, 106);
  Stroke(cr, 14);
}

void IconClose(cairo_t* cr) {
  cairo_move_to(cr, 34, 34);
  cairo_line_to(cr, 94, 94);
  cairo_move_to(cr, 94, 34);
  cairo_line_to(cr, 34, 94);
  Stroke(cr, 14);
}

void IconCheck(cairo_t* cr) {
  cairo_move_to(cr, 26, 66);
  cairo_line_to(cr, 52, 92);
  cairo_line_to(cr, 102, 38);
  Stroke(cr, 15);
}

// Gives the glyph a fresh transparent canvas, so an operator, colour or line width left behind by
// one icon cannot reach the next.
void SaveIcon(const std::filesystem::path& dir, const std::string& path, const std::function<void(cairo_t*)>& glyph) {
  Canvas c(ICON, ICON);
  glyph(c.cr());
  c.Save(dir, path);
}

// ---- buttons and panels ----------------------------------------------------------------

void GlossyButton(const std::filesystem::path& dir, const std::string& path, int w, int h, const Rgba& top,
                  const Rgba& bottom, double radius) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // The dark slab spans y 10 to h - 2 and the face y 2 to h - 12, so a 10-pixel lip shows below
  // the face and gives the button thickness.
  RoundedRect(cr, 4, 10, w - 8, h - 12, radius);
  SetColor(cr, Darker(bottom, 0.45));
  cairo_fill(cr);
  RoundedRect(cr, 4, 2, w - 8, h - 14, radius);
  LinearFill(cr, 0, 2, 0, h - 12, top, bottom);
  // LinearFill empties the path, so the outline has to be built again before it can be stroked.
  RoundedRect(cr, 4, 2, w - 8, h - 14, radius);
  SetColor(cr, {1, 1, 1, 0.35});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The sheen is inset by 0.4 of the radius. For the 640 by 176 button with radius 70 it starts at
  // x 32, is 576 wide and about 61.6 high; the requested corner of 42 is then cut by RoundedRect
  // to half that height.
  RoundedRect(cr, 4 + radius * 0.4, 7, w - 8 - radius * 0.8, (h - 14) * 0.38, radius * 0.6);
  SetColor(cr, {1, 1, 1, 0.18});
  cairo_fill(cr);
  c.Save(dir, path);
}

void Panel(const std::filesystem::path& dir, const std::string& path, int w, int h, const Rgba& body,
           const Rgba& header, double headerHeight) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 8; ++i) {  // soft shadow
    // Each pass reaches 1 further out on both sides, so the layers pile up in the middle and thin
    // out at the rim. Where the eight overlap, 0.035 apiece builds to about 0.25 opacity (1 -
    // 0.965 to the power 8).
    RoundedRect(cr, 12 - i, 18 - i * 0.5, w - 24 + 2 * i, h - 24 + i, 40 + i);
    SetColor(cr, {0, 0, 0, 0.035});
    cairo_fill(cr);
  }
  RoundedRect(cr, 12, 10, w - 24, h - 26, 40);
  LinearFill(cr, 0, 10, 0, h, Lighter(body, 0.06), body);
  if (headerHeight > 0) {
    cairo_save(cr);
    // The header is a plain rectangle; clipping it to the body's outline gives it the rounded top
    // corners. The enclosing save and restore lift the clip again, or later drawing would be
    // confined too. A header height of 0 or less skips the band.
    RoundedRect(cr, 12, 10, w - 24, h - 26, 40);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, 10 + headerHeight);
    LinearFill(cr, 0, 0, 0, 10 + headerHeight, Lighter(header, 0.12), header);
    cairo_move_to(cr, 12, 10 + headerHeight);
    cairo_line_to(cr, w - 12, 10 + headerHeight);
    SetColor(cr, {0, 0, 0, 0.15});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Inset by half the stroke width, so the 3-wide border ends on the body's edge, and drawn last
  // so that it runs over the header as well.
  RoundedRect(cr, 13.5, 11.5, w - 27, h - 29, 39);
  SetColor(cr, {1, 1, 1, 0.7});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.Save(dir, path);
}

void RoundButton(const std::filesystem::path& dir, const std::string& path, int size, const Rgba& top,
                 const Rgba& bottom, const std::function<void(cairo_t*)>& glyph = nullptr) {
  // The extra 8 rows make room for the shadow, which sits 6 lower than the disc: for size 168 the
  // radius is 80, the shadow ends at y 170 and the canvas at 176.
  Canvas c(size, size + 8);
  cairo_t* cr = c.cr();
  double r = size / 2.0 - 4;
  cairo_arc(cr, size / 2.0, size / 2.0 + 6, r, 0, 2 * M_PI);
  SetColor(cr, {0, 0, 0, 0.3});
  cairo_fill(cr);
  cairo_arc(cr, size / 2.0, size / 2.0, r, 0, 2 * M_PI);
  LinearFill(cr, 0, 0, 0, size, top, bottom);
  cairo_arc(cr, size / 2.0, size / 2.0, r - 1.5, 0, 2 * M_PI);
  SetColor(cr, {1, 1, 1, 0.35});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (glyph) {
    // Scales the 128 box to 55% of the disc and centres it on the disc, not the taller canvas. For
    // size 104 the box becomes 57.2 wide and starts at 23.4. Line widths shrink with it, so a
    // 14-wide stroke comes out near 6.3. A glyph that erases, as IconVegas does, would cut through
    // the disc too.
    double s = size * 0.55 / ICON;
    cairo_save(cr);
    cairo_translate(cr, size / 2.0 - ICON * s / 2, size / 2.0 - ICON * s / 2);
    cairo_scale(cr, s, s);
    glyph(cr);
    cairo_restore(cr);
  }
  c.Save(dir, path);
}

void NewRecordMark(const std::filesystem::path& dir) {
  const int s = 320;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  double cx = s / 2.0, cy = s / 2.0;
  // ribbons hanging under the seal
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 30, cy + 40);
    cairo_line_to(cr, cx + side * 78, cy + 150);
    cairo_line_to(cr, cx + side * 56, cy + 138);
    cairo_line_to(cr, cx + side * 44, cy + 158);
    cairo_line_to(cr, cx + side * 4, cy + 60);
    cairo_close_path(cr);
    SetColor(cr, side < 0 ? Hex(0xD8334A) : Hex(0xB8243A));
    cairo_fill(cr);
  }
  StarPath(cr, cx, cy - 10, 118, 100, 24);
  LinearFill(cr, 0, cy - 130, 0, cy + 110, Hex(0xFFE27A), Hex(0xF0A020));
  cairo_arc(cr, cx, cy - 10, 86, 0, 2 * M_PI);
  LinearFill(cr, 0, cy - 96, 0, cy + 76, Hex(0xFFC83A), Hex(0xE27A12));
  cairo_arc(cr, cx, cy - 10, 78, 0, 2 * M_PI);
  SetColor(cr, {1, 1, 1, 0.75});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // a crown and three stars
  cairo_move_to(cr, cx - 46, cy + 14);
  cairo_line_to(cr, cx - 52, cy - 36);
  cairo_line_to(cr, cx - 22, cy - 12);
  cairo_line_to(cr, cx, cy - 50);
  cairo_line_to(cr, cx + 22, cy - 12);
  cairo_line_to(cr, cx + 52, cy - 36);
  cairo_line_to(cr, cx + 46, cy + 14);
  cairo_close_path(cr);
  SetColor(cr, WHITE);
  cairo_fill(cr);
  RoundedRect(cr, cx - 46, cy + 20, 92, 14, 5);
  cairo_fill(cr);
  for (int i = -1; i <= 1; ++i) {
    // abs(i) lifts the outer two stars by 6, so the row bends upwards at its ends along the seal's
    // lower curve.
    StarPath(cr, cx + i * 34, cy + 58 - std::abs(i) * 6, 12, 5, 5);
    cairo_fill(cr);
  }
  c.Save(dir, "Sprites/UI/EndGame/new_record");
}

void Switch(const std::filesystem::path& dir) {
  const int w = 150, h = 84;
  for (int on = 0; on < 2; ++on) {
    // Both tracks share the same size and outline and differ in fill and name, so swapping one for
    // the other does not move anything.
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 3, 6, w - 6, h - 12, (h - 12) / 2.0);
    if (on) {
      LinearFill(cr, 0, 6, 0, h - 6, Hex(0x62D86A), Hex(0x2FA548));
    } else {
      LinearFill(cr, 0, 6, 0, h - 6, Hex(0x8E939C), Hex(0x6B7079));
    }
    RoundedRect(cr, 4.5, 7.5, w - 9, h - 15, (h - 15) / 2.0);
    SetColor(cr, {0, 0, 0, 0.18});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.Save(dir, on ? "Sprites/UI/Controls/switch_track_on" : "Sprites/UI/Controls/switch_track_off");
  }
  Canvas k(76, 80);
  cairo_t* cr = k.cr();
  cairo_arc(cr, 38, 42, 34, 0, 2 * M_PI);
  SetColor(cr, {0, 0, 0, 0.25});
  cairo_fill(cr);
  cairo_arc(cr, 38, 38, 34, 0, 2 * M_PI);
  LinearFill(cr, 0, 4, 0, 72, Hex(0xFFFFFF), Hex(0xE3E6EA));
  k.Save(dir, "Sprites/UI/Controls/switch_knob");
}

void Selectors(const std::filesystem::path& dir) {
  {
    Canvas c(240, 14);
    RoundedRect(c.cr(), 0, 1, 240, 12, 6);
    SetColor(c.cr(), Hex(0xFFC83A));
    cairo_fill(c.cr());
    c.Save(dir, "Sprites/UI/Controls/selector_marker");
  }
  {
    // frames a card or background preview in the theme lists
    const int m = 12;
    // The frame's centre line runs 6 outside the card and the stroke is 8 wide, so it covers 2 to
    // 10 of the 12-wide margin and leaves 2 clear on both sides. The corner radius grows by the
    // same 6 to stay parallel to the card's corner.
    Canvas c(CARD_WIDTH + 2 * m, CARD_HEIGHT + 2 * m);
    cairo_t* cr = c.cr();
    RoundedRect(cr, m / 2.0, m / 2.0, CARD_WIDTH + m, CARD_HEIGHT + m, CARD_RADIUS + m / 2.0);
    SetColor(cr, Hex(0xFFC83A));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_arc(cr, CARD_WIDTH + m - 22, m + 22, 24, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFC83A));
    cairo_fill(cr);
    cairo_save(cr);
    // The check's 128 box shrinks to 32 at this scale, so stepping back 16 from the disc's centre
    // centres it.
    cairo_translate(cr, CARD_WIDTH + m - 22 - 16, m + 22 - 16);
    cairo_scale(cr, 0.25, 0.25);
    IconCheck(cr);
    cairo_restore(cr);
    c.Save(dir, "Sprites/UI/Controls/selector_frame");
  }
  {
    Canvas c(300, 110);
    RoundedRect(c.cr(), 4, 4, 292, 102, 51);
    LinearFill(c.cr(), 0, 4, 0, 106, Hex(0xFFD75A), Hex(0xF0A82A));
    c.Save(dir, "Sprites/UI/Controls/draw_mode_marker");
  }
  {
    Canvas c(300, 110);
    RoundedRect(c.cr(), 4, 4, 292, 102, 51);
    SetColor(c.cr(), {0, 0, 0, 0.28});
    cairo_fill(c.cr());
    c.Save(dir, "Sprites/UI/Controls/draw_mode_track");
  }
}

}  // namespace

// Each picture has its own canvas, so the order of these calls is free. The paths carry no
// extension because Canvas::Save adds it, and a failed write throws, leaving the remaining
// pictures undrawn.
void DrawInterface(const std::filesystem::path& dir) {
  SaveIcon(dir, "Sprites/UI/HUD/tip", IconTip);
  SaveIcon(dir, "Sprites/UI/HUD/magic_wand", IconWand);
  SaveIcon(dir, "Sprites/UI/HUD/undo", IconUndo);
  SaveIcon(dir, "Sprites/UI/HUD/menu", IconMenu);
  SaveIcon(dir, "Sprites/UI/HUD/auto_complete", IconAutoComplete);
  SaveIcon(dir, "Sprites/UI/Main/draw_one", IconDrawOne);
  SaveIcon(dir, "Sprites/UI/Main/draw_three", IconDrawThree);
  SaveIcon(dir, "Sprites/UI/Main/vegas", IconVegas);
  SaveIcon(dir, "Sprites/UI/Main/settings", IconSettings);
  SaveIcon(dir, "Sprites/UI/Main/stats", IconStats);
  SaveIcon(dir, "Sprites/UI/Main/share", IconShare);
  SaveIcon(dir, "Sprites/UI/Main/more_games", IconMoreGames);
  SaveIcon(dir, "Sprites/UI/Main/achievements", IconTrophy);
  SaveIcon(dir, "Sprites/UI/Common/back", IconBack);
  SaveIcon(dir, "Sprites/UI/Common/close", IconClose);
  SaveIcon(dir, "Sprites/UI/Common/check", IconCheck);

  {
    // the bottom HUD panel behind the tools, and the wand's remaining-uses badge
    Canvas c(1080, 240);
    cairo_t* cr = c.cr();
    // At 300 high the shape runs past the 240 canvas, so its lower corners are cropped away and
    // the panel meets the bottom edge square.
    RoundedRect(cr, 0, 0, 1080, 300, 48);
    LinearFill(cr, 0, 0, 0, 240, Hex(0x1A2233, 0.88), Hex(0x0C111C, 0.94));
    cairo_move_to(cr, 40, 1.5);
    cairo_line_to(cr, 1040, 1.5);
    SetColor(cr, {1, 1, 1, 0.18});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.Save(dir, "Sprites/UI/HUD/tools_background");
  }
  {
    Canvas c(160, 160);
    cairo_arc(c.cr(), 80, 80, 76, 0, 2 * M_PI);
    SetColor(c.cr(), Hex(0x0C111C, 0.55));
    cairo_fill(c.cr());
    c.Save(dir, "Sprites/UI/HUD/menu_background");
  }
  {
    Canvas c(60, 60);
    cairo_arc(c.cr(), 30, 30, 28, 0, 2 * M_PI);
    SetColor(c.cr(), Hex(0xE8343F));
    cairo_fill_preserve(c.cr());
    SetColor(c.cr(), WHITE);
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    c.Save(dir, "Sprites/UI/HUD/badge");
  }
  {
    // a strip behind the top line of the HUD (moves, time, score)
    Canvas c(1080, 150);
    cairo_rectangle(c.cr(), 0, 0, 1080, 150);
    LinearFill(c.cr(), 0, 0, 0, 150, Hex(0x000000, 0.45), Hex(0x000000, 0));
    c.Save(dir, "Sprites/UI/HUD/top_shade");
  }
  GlossyButton(dir, "Sprites/UI/Main/play_button", 640, 176, Hex(0x6BDB5E), Hex(0x25A144), 70);
  GlossyButton(dir, "Sprites/UI/Main/wide_button", 640, 150, Hex(0x4FA8FF), Hex(0x1F62C9), 60);
  RoundButton(dir, "Sprites/UI/Main/round_button", 168, Hex(0x3C4A66), Hex(0x1E2638));
  GlossyButton(dir, "Sprites/UI/Popup/button_confirm", 400, 132, Hex(0x6BDB5E), Hex(0x25A144), 50);
  GlossyButton(dir, "Sprites/UI/Popup/button_deny", 400, 132, Hex(0xF2F4F7), Hex(0xC6CCD6), 50);
  GlossyButton(dir, "Sprites/UI/Popup/button_warning", 400, 132, Hex(0xFF7A6B), Hex(0xD33445), 50);
  RoundButton(dir, "Sprites/UI/Popup/button_close", 104, Hex(0xFF7A6B), Hex(0xD33445), IconClose);
  Panel(dir, "Sprites/UI/Popup/panel", 920, 680, Hex(0xFFFFFF), Hex(0x2F6FD6), 130);
  Panel(dir, "Sprites/UI/Screen/panel", 1000, 1400, Hex(0xF5F7FA), Hex(0x243047), 170);
  Panel(dir, "Sprites/UI/EndGame/panel", 960, 1160, Hex(0xFFFFFF), Hex(0x24A148), 190);
  {
    Canvas c(16, 16);
    cairo_set_source_rgba(c.cr(), 0, 0, 0, 0.6);
    cairo_paint(c.cr());
    c.Save(dir, "Sprites/UI/Popup/dim");
  }
  {
    // the end-game ribbon that carries the "you win" title
    Canvas c(1040, 220);
    cairo_t* cr = c.cr();
    for (int side = -1; side <= 1; side += 2) {
      double x = side < 0 ? 20 : 1020;
      cairo_move_to(cr, x, 70);
      // side * -150 points inwards from either end: the left tail runs from x 20 to 170, the right
      // from 1020 to 870. The point at y 130, halfway down, cuts the swallowtail notch. The band
      // painted later covers the inner ends down to y 170, so the tails show 20 below it.
      cairo_line_to(cr, x + side * -150, 70);
      cairo_line_to(cr, x + side * -150, 190);
      cairo_line_to(cr, x, 190);
      cairo_line_to(cr, x + side * -50, 130);
      cairo_close_path(cr);
      SetColor(cr, Hex(0xB8243A));
      cairo_fill(cr);
    }
    RoundedRect(cr, 110, 30, 820, 140, 18);
    LinearFill(cr, 0, 30, 0, 170, Hex(0xFF5A6E), Hex(0xD8334A));
    RoundedRect(cr, 122, 42, 796, 116, 12);
    SetColor(cr, {1, 1, 1, 0.5});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.Save(dir, "Sprites/UI/EndGame/ribbon");
  }
  NewRecordMark(dir);
  Switch(dir);
  Selectors(dir);
}

}  // namespace art
