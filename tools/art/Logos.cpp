// The game's logo, one picture per shipped language with the title in that language, and
// the maker's logo. The language list (names as the system languages are named) is mirrored
// in ThemeArt.json as the main screen's logo resources; English is the fallback.
#include <cmath>
#include <string>

#include "tools/art/Generators.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// One logo to draw. language is used as it stands as the file name, so two entries sharing one
// would overwrite each other's picture; text is drawn as given and must be UTF-8, which Pango
// expects.
struct Title {
  const char* language;
  const char* text;
};

// Titles as players of each language know the game.
const Title TITLES[] = {
    {"English", "Solitaire"},      {"Spanish", "Solitario"},      {"Portuguese", "Paciência"},
    {"French", "Solitaire"},       {"German", "Solitär"},         {"Italian", "Solitario"},
    {"Dutch", "Patience"},         {"Catalan", "Solitari"},       {"Danish", "Kabale"},
    {"Norwegian", "Kabal"},        {"Swedish", "Patiens"},        {"Finnish", "Pasianssi"},
    {"Icelandic", "Kapall"},       {"Estonian", "Pasjanss"},      {"Latvian", "Pasjanss"},
    {"Lithuanian", "Pasjansas"},   {"Polish", "Pasjans"},         {"Czech", "Solitér"},
    {"Slovak", "Solitér"},         {"Slovenian", "Pasjansa"},     {"SerboCroatian", "Pasijans"},
    {"Hungarian", "Pasziánsz"},    {"Romanian", "Pasiență"},      {"Greek", "Πασιέντζα"},
    {"Bulgarian", "Пасианс"},      {"Russian", "Пасьянс"},        {"Ukrainian", "Пасьянс"},
    {"Belarusian", "Пасьянс"},     {"Turkish", "Solitaire"},      {"Arabic", "سوليتير"},
    {"Hebrew", "סוליטר"},          {"Thai", "โซลิแทร์"},          {"Vietnamese", "Xếp Bài"},
    {"Indonesian", "Soliter"},     {"Japanese", "ソリティア"},    {"Korean", "솔리테어"},
    {"Chinese", "纸牌接龙"},       {"ChineseSimplified", "纸牌接龙"}, {"ChineseTraditional", "紙牌接龍"},
};

// x and y are the card's centre, and the card turns about it. The shadow is offset after the turn,
// so it leans with the card instead of falling straight down the page.
void LogoCard(cairo_t* cr, double x, double y, double angle, bool face, Suit suit) {
  const double w = 120, h = 168;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  FillRounded(cr, -w / 2 + 4, -h / 2 + 7, w, h, 11, {0, 0, 0, 0.3});
  FillRounded(cr, -w / 2, -h / 2, w, h, 11, Hex(0xFFFFFF));
  RoundedRect(cr, -w / 2, -h / 2, w, h, 11);
  SetColor(cr, Hex(0xC9C9C4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (face) {
    Rgba ink = (suit == Suit::HEARTS || suit == Suit::DIAMONDS) ? Hex(0xD01C2B) : Hex(0x16161A);
    FillSuit(cr, suit, 0, 6, 64, ink);
    DrawText(cr, "A", -w / 2 + 20, -h / 2 + 24, {.font = "Noto Serif Bold", .size = 34, .color = ink});
  } else {
    FillRounded(cr, -w / 2 + 7, -h / 2 + 7, w - 14, h - 14, 7, Hex(0xC9283A));
    FillSuit(cr, Suit::SPADES, 0, 0, 40, Hex(0xFFE7A8));
  }
  cairo_restore(cr);
}

void GameLogo(const Title& title, const std::filesystem::path& dir) {
  const int w = 960, h = 520;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Later cards cover earlier ones, so the outer pair, turned 0.30 radians, goes first and the
  // inner pair, turned 0.10 and set 18 higher, lies on top with hearts in front.
  LogoCard(cr, w / 2.0 - 110, 130, -0.30, true, Suit::SPADES);
  LogoCard(cr, w / 2.0 + 110, 130, 0.30, true, Suit::DIAMONDS);
  LogoCard(cr, w / 2.0 - 38, 112, -0.10, true, Suit::CLUBS);
  LogoCard(cr, w / 2.0 + 38, 112, 0.10, true, Suit::HEARTS);

  TextStyle style{.font = "Noto Sans Bold", .size = 150, .color = Hex(0xFFFFFF), .letterSpacing = 2,
                  .outline = 12, .outlineColor = Hex(0x0F3D22)};
  // Shrinks the title until its ink fits in 880. The outline is not measured and can add 12 on
  // each side, giving about 904 at the widest on the 960 canvas. The copies below are taken after
  // this step so that shadow and gloss match the fitted size.
  style = FitText(cr, title.text, style, w - 80);
  // shadow, outline, fill
  TextStyle shadow = style;
  shadow.color = {0, 0, 0, 0.35};
  shadow.outlineColor = {0, 0, 0, 0.35};
  DrawText(cr, title.text, w / 2.0 + 4, 318 + 8, shadow);
  DrawText(cr, title.text, w / 2.0, 318, style);
  TextStyle gloss = style;
  // With no outline this pass recolours just the letter faces and leaves the dark rim of the
  // previous pass visible.
  gloss.outline = 0;
  cairo_save(cr);
  // DrawText centres the ink on y, so a clip ending at 318 tints the upper half of the letters. It
  // has to be lifted afterwards, or the ribbon at y 418 would not appear.
  cairo_rectangle(cr, 0, 0, w, 318);
  cairo_clip(cr);
  gloss.color = Hex(0xFFF6D8);
  DrawText(cr, title.text, w / 2.0, 318, gloss);
  cairo_restore(cr);

  // the "KLONDIKE" ribbon
  RoundedRect(cr, w / 2.0 - 190, 418, 380, 74, 37);
  LinearFill(cr, 0, 418, 0, 492, Hex(0xFFD75A), Hex(0xE79A1E));
  RoundedRect(cr, w / 2.0 - 190, 418, 380, 74, 37);
  SetColor(cr, Hex(0x0F3D22));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  DrawText(cr, "KLONDIKE", w / 2.0, 455,
           {.font = "Noto Sans Bold", .size = 44, .color = Hex(0x0F3D22), .letterSpacing = 8});
  c.Save(dir, std::string("Sprites/Logos/Game/") + title.language);
}

void MakerLogo(const std::filesystem::path& dir) {
  const int w = 860, h = 240;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // the mark: a rounded hexagon holding a stylised T made of two cards
  double cx = 120, cy = 120, r = 96;
  for (int i = 0; i < 6; ++i) {
    // Corners start at 30 degrees and step by 60, which puts one at the very top and one at the
    // very bottom; they lie at y 24 and 216, the ends of the gradient.
    double a = M_PI / 6 + i * M_PI / 3;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  LinearFill(cr, 0, 24, 0, 216, Hex(0x22C1B5), Hex(0x128077));
  RoundedRect(cr, cx - 58, cy - 58, 116, 34, 10);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // The stem starts at y 80 while the bar ends at 96, so the two white pieces overlap and read as
  // one letter.
  RoundedRect(cr, cx - 17, cy - 40, 34, 104, 10);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  FillSuit(cr, Suit::HEARTS, cx + 42, cy + 36, 34, Hex(0xE23B52));
  DrawText(cr, "TOLVANA", 250, 112,
           {.font = "Noto Sans Display Bold", .size = 100, .color = Hex(0x1C2440), .align = Align::Left,
            .letterSpacing = 6, .outline = 5, .outlineColor = Hex(0xFFFFFF)});
  DrawText(cr, "GAMES", 256, 190,
           {.font = "Noto Sans Bold", .size = 34, .color = Hex(0x17A39A), .align = Align::Left,
            .letterSpacing = 22, .outline = 3, .outlineColor = Hex(0xFFFFFF)});
  c.Save(dir, "Sprites/Logos/Maker");
}

}  // namespace

void DrawLogos(const std::filesystem::path& assetDir) {
  for (const Title& t : TITLES) GameLogo(t, assetDir);
  MakerLogo(assetDir);
}

}  // namespace art
