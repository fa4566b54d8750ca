// Card faces of the four face themes.
//
// Contents: theme palettes · card paper · corner indices · pip layouts · court figures ·
// the per-theme sheet writer. A face sheet is a folder of 52 pictures named after the
// cards ("ACE SPADES" … "KING DIAMONDS"), listed suit by suit (spades, hearts, clubs,
// diamonds), ace to king within a suit.
#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

constexpr double W = CARD_WIDTH;
constexpr double H = CARD_HEIGHT;

const char* const VALUE_NAMES[13] = {"ACE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN",
                                     "EIGHT", "NINE", "TEN", "JACK", "QUEEN", "KING"};
const char* const SUIT_NAMES[4] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
const char* const RANK_TEXT[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

enum class CourtLook { Classic, Vintage, Bold, Modern };

struct FaceTheme {
  Rgba paper, paperShade, edge;
  Rgba red, black;
  std::string indexFont;
  double indexSize;      // rank height in pixels
  double indexSuitSize;  // suit pip under the rank
  double pipSize;
  double indexX;  // centre of the index column
  // court palette
  Rgba robeRed, robeBlue, gold, skin, hair, line, frame;
  double lineWidth;
  CourtLook look;
  bool grain;        // aged paper speckle
  bool innerBorder;  // thin ornamental inner border on number cards
};

FaceTheme ThemeByName(const std::string& name) {
  if (name == "CLASSIC") {
    return {Hex(0xFFFFFF), Hex(0xF1F1EE), Hex(0xC9C9C4), Hex(0xD01C2B), Hex(0x16161A), "Noto Serif Bold",
            62, 30, 46, 27,
            Hex(0xC62834), Hex(0x22509E), Hex(0xF0B43C), Hex(0xF6D9BF), Hex(0x3A2618), Hex(0x16161A),
            Hex(0xFFFDF7), 1.6, CourtLook::Classic, false, false};
  }
  if (name == "VINTAGE") {
    return {Hex(0xF4E8CE), Hex(0xE6D3AC), Hex(0x9C8157), Hex(0x9A2A22), Hex(0x2A2018), "DejaVu Serif Condensed Bold",
            58, 28, 44, 27,
            Hex(0xA5463A), Hex(0x3E5B6A), Hex(0xC9A052), Hex(0xEED3B0), Hex(0x4A2E1C), Hex(0x3A2A1C),
            Hex(0xF0E0BE), 1.5, CourtLook::Vintage, true, true};
  }
  if (name == "BOLD") {
    return {Hex(0xFFFFFF), Hex(0xF4F4F4), Hex(0xB8B8B8), Hex(0xE8232F), Hex(0x0E0E10), "Noto Sans Bold",
            76, 34, 44, 31,
            Hex(0xE8232F), Hex(0x0E0E10), Hex(0xFFC21A), Hex(0xFFFFFF), Hex(0x0E0E10), Hex(0x0E0E10),
            Hex(0xFFFFFF), 3.2, CourtLook::Bold, false, false};
  }
  if (name == "TOLVANA") {
    return {Hex(0xFCFBF8), Hex(0xF0EEE8), Hex(0xBFC3CC), Hex(0xE23B52), Hex(0x1C2440), "Noto Sans Display Bold",
            64, 30, 46, 27,
            Hex(0xE23B52), Hex(0x17A39A), Hex(0xF6B83E), Hex(0xF7D7C0), Hex(0x1C2440), Hex(0x1C2440),
            Hex(0xEAF6F5), 2.0, CourtLook::Modern, false, false};
  }
  throw std::runtime_error("unknown face theme " + name);
}

bool IsRed(Suit s) { return s == Suit::HEARTS || s == Suit::DIAMONDS; }

// ---- paper ----------------------------------------------------------------------------

void DrawPaper(Canvas& c, const FaceTheme& t) {
  cairo_t* cr = c.cr();
  RoundedRect(cr, 1, 1, W - 2, H - 2, CARD_RADIUS);
  LinearFill(cr, 0, 0, 0, H, t.paper, Mix(t.paper, t.paperShade, 0.7));
  if (t.grain) {
    Rng rng(4242);
    RoundedRect(cr, 1, 1, W - 2, H - 2, CARD_RADIUS);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 900; ++i) {
      double x = rng.Uniform(0, W), y = rng.Uniform(0, H), r = rng.Uniform(0.4, 1.3);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      SetColor(cr, {0.45, 0.32, 0.15, rng.Uniform(0.03, 0.10)});
      cairo_fill(cr);
    }
    // darker, foxed edges
    cairo_pattern_t* p = cairo_pattern_create_radial(W / 2, H / 2, H * 0.35, W / 2, H / 2, H * 0.72);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.5, 0.35, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.35, 0.1, 0.22);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  RoundedRect(cr, 1, 1, W - 2, H - 2, CARD_RADIUS);
  SetColor(cr, t.edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void DrawInnerBorder(cairo_t* cr, const Rgba& ink) {
  double x0 = 0.205 * W, y0 = 0.045 * H;
  RoundedRect(cr, x0, y0, W - 2 * x0, H - 2 * y0, 6);
  SetColor(cr, {ink.r, ink.g, ink.b, 0.35});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, x0 + 4, y0 + 4, W - 2 * x0 - 8, H - 2 * y0 - 8, 4);
  SetColor(cr, {ink.r, ink.g, ink.b, 0.2});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// ---- indices --------------------------------------------------------------------------

void DrawIndexAt(cairo_t* cr, const FaceTheme& t, int value, Suit suit, const Rgba& ink) {
  TextStyle style{.font = t.indexFont, .size = t.indexSize, .color = ink};
  std::string rank = RANK_TEXT[value - 1];
  if (value == 10) style.letterSpacing = -t.indexSize * 0.08;
  style = FitText(cr, rank, style, t.indexX * 1.75);
  const double rankY = 0.082 * H + (t.look == CourtLook::Bold ? 0.012 * H : 0);
  DrawText(cr, rank, t.indexX, rankY, style);
  if (t.look == CourtLook::Bold) {
    // the bold faces carry the suit in the opposite top corner, level with the rank,
    // so a card covered but for its top strip still shows both
    FillSuit(cr, suit, W - t.indexX, rankY, t.indexSuitSize * 1.15, ink);
    return;
  }
  const double suitY = rankY + t.indexSize * 0.42 + t.indexSuitSize * 0.62;
  FillSuit(cr, suit, t.indexX, suitY, t.indexSuitSize, ink);
}

void DrawIndices(cairo_t* cr, const FaceTheme& t, int value, Suit suit, const Rgba& ink) {
  DrawIndexAt(cr, t, value, suit, ink);
  cairo_save(cr);
  cairo_translate(cr, W, H);
  cairo_rotate(cr, M_PI);
  DrawIndexAt(cr, t, value, suit, ink);
  cairo_restore(cr);
}

// ---- pips -----------------------------------------------------------------------------

struct Pip {
  double x, y;  // in the pip box: x 0..1 across, y 0..1 down
};

std::vector<Pip> PipLayout(int value) {
  const double L = 0, M = 0.5, R = 1;
  switch (value) {
    case 2: return {{M, 0}, {M, 1}};
    case 3: return {{M, 0}, {M, 0.5}, {M, 1}};
    case 4: return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5: return {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}};
    case 6: return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7: return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8: return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}};
    case 9:
      return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {M, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
    case 10:
      return {{L, 0},         {R, 0},         {M, 1.0 / 6},   {L, 1.0 / 3}, {R, 1.0 / 3},
              {L, 2.0 / 3},   {R, 2.0 / 3},   {M, 5.0 / 6},   {L, 1},       {R, 1}};
    default: return {};
  }
}

void DrawPips(cairo_t* cr, const FaceTheme& t, int value, Suit suit, const Rgba& ink) {
  double x0 = 0.33 * W, x1 = 0.67 * W;
  double y0 = 0.19 * H, y1 = 0.81 * H;
  for (const Pip& p : PipLayout(value)) {
    double x = x0 + (x1 - x0) * p.x;
    double y = y0 + (y1 - y0) * p.y;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (p.y > 0.5 + 1e-6) cairo_rotate(cr, M_PI);
    FillSuit(cr, suit, 0, 0, t.pipSize, ink);
    cairo_restore(cr);
  }
}

void DrawAce(cairo_t* cr, const FaceTheme& t, Suit suit, const Rgba& ink) {
  double size = (suit == Suit::SPADES) ? 0.44 * W : 0.36 * W;
  double cx = W / 2, cy = H / 2;
  if (t.look == CourtLook::Modern) {
    cairo_arc(cr, cx, cy, 0.34 * W, 0, 2 * M_PI);
    SetColor(cr, Mix(t.paper, IsRed(suit) ? t.red : t.robeBlue, 0.12));
    cairo_fill(cr);
  }
  if (t.look == CourtLook::Bold) size *= 1.15;
  if (suit == Suit::SPADES && t.look != CourtLook::Bold) {
    // the ace of spades carries an ornament ring
    cairo_arc(cr, cx, cy, size * 0.78, 0, 2 * M_PI);
    SetColor(cr, {ink.r, ink.g, ink.b, 0.25});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 24; ++i) {
      double a = i * M_PI / 12;
      cairo_arc(cr, cx + std::cos(a) * size * 0.86, cy + std::sin(a) * size * 0.86, 2.2, 0, 2 * M_PI);
      SetColor(cr, {ink.r, ink.g, ink.b, 0.35});
      cairo_fill(cr);
    }
  }
  FillSuit(cr, suit, cx, cy, size, ink);
  if (t.look != CourtLook::Bold) {
    // a soft highlight on the pip
    cairo_save(cr);
    SuitPath(cr, suit, cx, cy, size);
    cairo_clip(cr);
    cairo_arc(cr, cx - size * 0.2, cy - size * 0.25, size * 0.35, 0, 2 * M_PI);
    RadialFill(cr, cx - size * 0.2, cy - size * 0.25, 0, size * 0.35, {1, 1, 1, 0.28}, {1, 1, 1, 0});
    cairo_restore(cr);
  }
}

// ---- court figures --------------------------------------------------------------------
// The figure is drawn in the upper half of the court frame (fw × hh, origin at the frame's
// top-left corner), then repeated turned by half a turn for the lower half.

struct CourtColors {
  Rgba robe, robe2, trim, ink;
};

void Outline(cairo_t* cr, const FaceTheme& t) {
  SetColor(cr, t.line);
  cairo_set_line_width(cr, t.lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void FillOutline(cairo_t* cr, const FaceTheme& t, const Rgba& fill) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  Outline(cr, t);
}

void DrawRobePattern(cairo_t* cr, const FaceTheme& t, const CourtColors& cc, double fw, double hh) {
  if (t.look == CourtLook::Bold) return;
  // small motif rows over the robe
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 5; ++i) {
      double x = fw * (0.2 + 0.15 * i) + (row % 2) * fw * 0.075;
      double y = hh * (0.80 + 0.085 * row);
      if (t.look == CourtLook::Modern) {
        cairo_arc(cr, x, y, 2.3, 0, 2 * M_PI);
        SetColor(cr, {1, 1, 1, 0.55});
        cairo_fill(cr);
      } else {
        cairo_move_to(cr, x, y - 3.2);
        cairo_line_to(cr, x + 2.6, y);
        cairo_line_to(cr, x, y + 3.2);
        cairo_line_to(cr, x - 2.6, y);
        cairo_close_path(cr);
        SetColor(cr, cc.trim);
        cairo_fill(cr);
      }
    }
  }
}

void DrawFigureHalf(cairo_t* cr, const FaceTheme& t, int value, Suit suit, double fw, double hh) {
  bool red = IsRed(suit);
  CourtColors cc;
  cc.ink = red ? t.red : t.black;
  if (t.look == CourtLook::Bold) {
    cc.robe = red ? t.red : t.black;
    cc.robe2 = t.gold;
    cc.trim = t.paper;
  } else {
    cc.robe = red ? t.robeRed : t.robeBlue;
    cc.robe2 = red ? t.robeBlue : t.robeRed;
    cc.trim = t.gold;
  }
  const double cx = fw * 0.5;
  const double headY = hh * 0.40, headRx = fw * 0.125, headRy = hh * 0.165;

  // Shoulders and robe
  cairo_move_to(cr, fw * 0.06, hh + 1);
  cairo_curve_to(cr, fw * 0.08, hh * 0.78, fw * 0.22, hh * 0.62, fw * 0.40, hh * 0.60);
  cairo_line_to(cr, fw * 0.60, hh * 0.60);
  cairo_curve_to(cr, fw * 0.78, hh * 0.62, fw * 0.92, hh * 0.78, fw * 0.94, hh + 1);
  cairo_close_path(cr);
  FillOutline(cr, t, cc.robe);

  // Centre panel of the robe in the second colour
  cairo_move_to(cr, fw * 0.40, hh * 0.62);
  cairo_line_to(cr, fw * 0.60, hh * 0.62);
  cairo_line_to(cr, fw * 0.66, hh + 1);
  cairo_line_to(cr, fw * 0.34, hh + 1);
  cairo_close_path(cr);
  FillOutline(cr, t, cc.robe2);
  DrawRobePattern(cr, t, cc, fw, hh);

  // Collar
  cairo_move_to(cr, fw * 0.30, hh * 0.64);
  cairo_curve_to(cr, fw * 0.40, hh * 0.76, fw * 0.60, hh * 0.76, fw * 0.70, hh * 0.64);
  cairo_curve_to(cr, fw * 0.60, hh * 0.68, fw * 0.40, hh * 0.68, fw * 0.30, hh * 0.64);
  cairo_close_path(cr);
  FillOutline(cr, t, cc.trim);

  // Queen: long hair behind the head
  if (value == 12) {
    cairo_move_to(cr, cx - headRx * 1.35, hh * 0.70);
    cairo_curve_to(cr, cx - headRx * 1.7, hh * 0.35, cx - headRx * 1.1, hh * 0.16, cx, hh * 0.18);
    cairo_curve_to(cr, cx + headRx * 1.1, hh * 0.16, cx + headRx * 1.7, hh * 0.35, cx + headRx * 1.35, hh * 0.70);
    cairo_close_path(cr);
    FillOutline(cr, t, t.hair);
  }

  // Neck
  cairo_rectangle(cr, cx - headRx * 0.38, headY + headRy * 0.6, headRx * 0.76, hh * 0.1);
  FillOutline(cr, t, t.skin);

  // Head
  cairo_save(cr);
  cairo_translate(cr, cx, headY);
  cairo_scale(cr, headRx, headRy);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillOutline(cr, t, t.skin);

  // Hair and beard
  if (value == 13) {
    // beard
    cairo_move_to(cr, cx - headRx * 0.95, headY + headRy * 0.05);
    cairo_curve_to(cr, cx - headRx * 0.9, headY + headRy * 1.4, cx - headRx * 0.3, headY + headRy * 1.75, cx,
                   headY + headRy * 1.85);
    cairo_curve_to(cr, cx + headRx * 0.3, headY + headRy * 1.75, cx + headRx * 0.9, headY + headRy * 1.4,
                   cx + headRx * 0.95, headY + headRy * 0.05);
    cairo_curve_to(cr, cx + headRx * 0.5, headY + headRy * 0.55, cx - headRx * 0.5, headY + headRy * 0.55,
                   cx - headRx * 0.95, headY + headRy * 0.05);
    cairo_close_path(cr);
    FillOutline(cr, t, t.look == CourtLook::Bold ? t.black : Lighter(t.hair, 0.15));
    // mouth gap
    cairo_move_to(cr, cx - headRx * 0.25, headY + headRy * 0.55);
    cairo_line_to(cr, cx + headRx * 0.25, headY + headRy * 0.55);
    SetColor(cr, t.look == CourtLook::Bold ? t.paper : Darker(t.skin, 0.35));
    cairo_set_line_width(cr, t.lineWidth);
    cairo_stroke(cr);
  } else if (value == 11) {
    // short curled hair at the sides
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, cx + side * headRx * 0.95, headY + headRy * 0.15, headRx * 0.32, 0, 2 * M_PI);
      FillOutline(cr, t, t.hair);
    }
  } else {
    // queen's fringe
    cairo_move_to(cr, cx - headRx * 1.0, headY - headRy * 0.05);
    cairo_curve_to(cr, cx - headRx * 0.8, headY - headRy * 1.2, cx + headRx * 0.8, headY - headRy * 1.2,
                   cx + headRx * 1.0, headY - headRy * 0.05);
    cairo_curve_to(cr, cx + headRx * 0.4, headY - headRy * 0.55, cx - headRx * 0.4, headY - headRy * 0.55,
                   cx - headRx * 1.0, headY - headRy * 0.05);
    cairo_close_path(cr);
    FillOutline(cr, t, t.hair);
  }

  // Eyes
  Rgba eye = t.look == CourtLook::Bold ? t.black : Darker(t.hair, 0.2);
  for (int side = -1; side <= 1; side += 2) {
    if (t.look == CourtLook::Modern) {
      cairo_arc(cr, cx + side * headRx * 0.38, headY - headRy * 0.05, 2.0, 0, 2 * M_PI);
    } else {
      cairo_save(cr);
      cairo_translate(cr, cx + side * headRx * 0.38, headY - headRy * 0.05);
      cairo_scale(cr, 2.8, 1.8);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
    }
    SetColor(cr, eye);
    cairo_fill(cr);
  }
  if (value != 13) {
    cairo_move_to(cr, cx - headRx * 0.22, headY + headRy * 0.48);
    cairo_curve_to(cr, cx - headRx * 0.1, headY + headRy * 0.58, cx + headRx * 0.1, headY + headRy * 0.58,
                   cx + headRx * 0.22, headY + headRy * 0.48);
    SetColor(cr, value == 12 ? t.red : Darker(t.skin, 0.4));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  if (t.look != CourtLook::Bold) {
    for (int side = -1; side <= 1; side += 2) {  // cheeks
      cairo_arc(cr, cx + side * headRx * 0.55, headY + headRy * 0.3, headRx * 0.16, 0, 2 * M_PI);
      SetColor(cr, {t.red.r, t.red.g, t.red.b, 0.18});
      cairo_fill(cr);
    }
  }

  // Headwear
  double top = headY - headRy * 0.55;
  if (value == 13) {  // crown with five points
    double l = cx - headRx * 1.05, r = cx + headRx * 1.05;
    cairo_move_to(cr, l, top);
    cairo_line_to(cr, l - 2, top - hh * 0.20);
    cairo_line_to(cr, l + (r - l) * 0.25, top - hh * 0.10);
    cairo_line_to(cr, cx, top - hh * 0.26);
    cairo_line_to(cr, l + (r - l) * 0.75, top - hh * 0.10);
    cairo_line_to(cr, r + 2, top - hh * 0.20);
    cairo_line_to(cr, r, top);
    cairo_close_path(cr);
    FillOutline(cr, t, t.gold);
    for (double u : {0.0, 0.5, 1.0}) {
      double x = l - 2 + (r - l + 4) * u;
      double y = (u == 0.5) ? top - hh * 0.26 : top - hh * 0.20;
      cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
      FillOutline(cr, t, t.look == CourtLook::Bold ? t.paper : cc.robe);
    }
    cairo_rectangle(cr, l, top - 5, r - l, 6);
    FillOutline(cr, t, Darker(t.gold, 0.12));
  } else if (value == 12) {  // tiara with rounded tips
    double l = cx - headRx * 0.95, r = cx + headRx * 0.95;
    cairo_move_to(cr, l, top);
    for (int i = 0; i < 3; ++i) {
      double x0 = l + (r - l) * i / 3.0, x1 = l + (r - l) * (i + 1) / 3.0;
      double xm = (x0 + x1) / 2;
      cairo_curve_to(cr, x0, top - hh * 0.08, xm - 4, top - hh * 0.18, xm, top - hh * 0.17);
      cairo_curve_to(cr, xm + 4, top - hh * 0.18, x1, top - hh * 0.08, x1, top);
    }
    cairo_close_path(cr);
    FillOutline(cr, t, t.gold);
    for (int i = 0; i < 3; ++i) {
      double xm = l + (r - l) * (i + 0.5) / 3.0;
      cairo_arc(cr, xm, top - hh * 0.18, 3.0, 0, 2 * M_PI);
      FillOutline(cr, t, t.look == CourtLook::Bold ? t.paper : t.robeRed);
    }
  } else {  // jack's cap with a feather
    cairo_move_to(cr, cx - headRx * 1.25, top + 2);
    cairo_curve_to(cr, cx - headRx * 1.2, top - hh * 0.16, cx + headRx * 1.3, top - hh * 0.2, cx + headRx * 1.3,
                   top + 2);
    cairo_close_path(cr);
    FillOutline(cr, t, cc.robe2);
    cairo_rectangle(cr, cx - headRx * 1.25, top - 2, headRx * 2.55, 6);
    FillOutline(cr, t, t.gold);
    cairo_move_to(cr, cx + headRx * 0.9, top - 2);
    cairo_curve_to(cr, cx + headRx * 1.6, top - hh * 0.25, cx + headRx * 2.4, top - hh * 0.28, cx + headRx * 2.6,
                   top - hh * 0.34);
    cairo_curve_to(cr, cx + headRx * 2.2, top - hh * 0.12, cx + headRx * 1.6, top - hh * 0.05, cx + headRx * 0.9,
                   top - 2);
    cairo_close_path(cr);
    FillOutline(cr, t, t.look == CourtLook::Bold ? t.paper : Lighter(cc.robe, 0.25));
  }

  // What the figure holds, on its right side (left of the picture)
  double hx = fw * 0.20, hy = hh * 0.86;
  if (value == 13) {  // sceptre
    cairo_rectangle(cr, hx - 2.5, hh * 0.18, 5, hh * 0.78);
    FillOutline(cr, t, t.gold);
    cairo_arc(cr, hx, hh * 0.16, 7, 0, 2 * M_PI);
    FillOutline(cr, t, t.gold);
    StarPath(cr, hx, hh * 0.16, 5, 2, 4);
    SetColor(cr, t.look == CourtLook::Bold ? t.paper : cc.robe);
    cairo_fill(cr);
  } else if (value == 12) {  // flower
    cairo_move_to(cr, hx, hy);
    cairo_curve_to(cr, hx - 3, hh * 0.6, hx + 4, hh * 0.45, hx, hh * 0.32);
    SetColor(cr, t.look == CourtLook::Bold ? t.black : Hex(0x2F7A3A));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      cairo_arc(cr, hx + std::cos(a) * 5.5, hh * 0.28 + std::sin(a) * 5.5, 4.2, 0, 2 * M_PI);
      FillOutline(cr, t, t.look == CourtLook::Bold ? t.gold : Lighter(t.robeRed, 0.2));
    }
    cairo_arc(cr, hx, hh * 0.28, 3.6, 0, 2 * M_PI);
    FillOutline(cr, t, t.gold);
  } else {  // halberd
    cairo_rectangle(cr, hx - 2, hh * 0.12, 4, hh * 0.84);
    FillOutline(cr, t, t.look == CourtLook::Bold ? t.black : Hex(0x7A5230));
    cairo_move_to(cr, hx, hh * 0.02);
    cairo_line_to(cr, hx + 6, hh * 0.16);
    cairo_line_to(cr, hx, hh * 0.22);
    cairo_line_to(cr, hx - 6, hh * 0.16);
    cairo_close_path(cr);
    FillOutline(cr, t, t.look == CourtLook::Bold ? t.gold : Hex(0xC8CDD6));
  }
  // the hand
  cairo_arc(cr, hx, hy, 6.5, 0, 2 * M_PI);
  FillOutline(cr, t, t.skin);

  // The suit on the chest
  FillSuit(cr, suit, fw * 0.70, hh * 0.88, hh * 0.16, t.look == CourtLook::Bold ? t.paper : cc.ink);
  if (t.look == CourtLook::Bold) {
    SuitPath(cr, suit, fw * 0.70, hh * 0.88, hh * 0.16);
    SetColor(cr, t.black);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void DrawCourt(cairo_t* cr, const FaceTheme& t, int value, Suit suit, const Rgba& ink) {
  const double fx = 0.225 * W, fy = 0.06 * H;
  const double fw = W - 2 * fx, fh = H - 2 * fy;
  const double hh = fh / 2;
  // Frame
  RoundedRect(cr, fx, fy, fw, fh, t.look == CourtLook::Modern ? 12 : 4);
  SetColor(cr, t.frame);
  cairo_fill_preserve(cr);
  if (t.look == CourtLook::Bold) {
    SetColor(cr, IsRed(suit) ? Lighter(t.red, 0.85) : Hex(0xEDEDED));
    cairo_fill_preserve(cr);
  }
  cairo_save(cr);
  cairo_clip(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      cairo_translate(cr, fx + fw, fy + fh);
      cairo_rotate(cr, M_PI);
    } else {
      cairo_translate(cr, fx, fy);
    }
    cairo_rectangle(cr, -2, -2, fw + 4, hh + 2);
    cairo_clip(cr);
    DrawFigureHalf(cr, t, value, suit, fw, hh);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // divider and frame lines
  cairo_move_to(cr, fx, fy + hh);
  cairo_line_to(cr, fx + fw, fy + hh);
  SetColor(cr, t.line);
  cairo_set_line_width(cr, t.lineWidth);
  cairo_stroke(cr);
  RoundedRect(cr, fx, fy, fw, fh, t.look == CourtLook::Modern ? 12 : 4);
  SetColor(cr, ink);
  cairo_set_line_width(cr, t.look == CourtLook::Bold ? 3 : 1.6);
  cairo_stroke(cr);
  if (t.look == CourtLook::Vintage || t.look == CourtLook::Classic) {
    RoundedRect(cr, fx + 3.5, fy + 3.5, fw - 7, fh - 7, 3);
    SetColor(cr, {t.gold.r, t.gold.g, t.gold.b, 0.9});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // a small suit in the frame's corners; the bold faces have theirs beside the rank already
  if (t.look == CourtLook::Bold) return;
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      cairo_translate(cr, W, H);
      cairo_rotate(cr, M_PI);
    }
    FillSuit(cr, suit, fx + fw - 14, fy + 16, 16, ink);
    cairo_restore(cr);
  }
}

void DrawFace(Canvas& c, const FaceTheme& t, int value, Suit suit) {
  cairo_t* cr = c.cr();
  DrawPaper(c, t);
  Rgba ink = IsRed(suit) ? t.red : t.black;
  if (t.innerBorder && value > 1 && value < 11) DrawInnerBorder(cr, ink);
  if (value == 1) {
    DrawAce(cr, t, suit, ink);
  } else if (value <= 10) {
    DrawPips(cr, t, value, suit, ink);
  } else {
    DrawCourt(cr, t, value, suit, ink);
  }
  DrawIndices(cr, t, value, suit, ink);
}

}  // namespace

void DrawCardFaces(const std::string& theme, const std::filesystem::path& assetDir) {
  FaceTheme t = ThemeByName(theme);
  for (int s = 1; s <= 4; ++s) {
    for (int v = 1; v <= 13; ++v) {
      Canvas canvas(CARD_WIDTH, CARD_HEIGHT);
      DrawFace(canvas, t, v, static_cast<Suit>(s));
      std::string name = std::string(VALUE_NAMES[v - 1]) + " " + SUIT_NAMES[s - 1];
      canvas.Save(assetDir, "Sprites/CardFaces/" + theme + "/" + name);
    }
  }
}

}  // namespace art
