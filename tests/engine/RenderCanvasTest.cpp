// The UI draws over the table in hierarchy order; nine-slice borders keep their
// size, masks clip, canvas groups fade, and texts show in their colour.
#include "RenderTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include <functional>

#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class RenderCanvasTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    GameObject& root = scene_->CreateObject("Canvas");
    canvas_ = &root.AddComponent<Canvas>(CanvasScaler{.mode = CanvasScaleMode::ConstantPixelSize});
  }
  Image& Box(glm::vec4 rect, glm::vec4 color, Transform* parent = nullptr, SpritePtr sprite = nullptr) {
    GameObject& object = scene_->CreateObject("Box", parent ? parent : &canvas_->GetTransform());
    Image& image = object.AddComponent<Image>(std::move(sprite));
    image.SetColor(color);
    RectTransform& r = image.Rect();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({rect.z, rect.w});
    r.SetAnchoredPosition({rect.x, rect.y});
    return image;
  }
  Canvas* canvas_ = nullptr;
};

TEST_F(RenderCanvasTest, TheUiCoversTheTableAndLaterSiblingsCoverEarlierOnes) {
  AddSprite("Card", SolidSprite("red", kRed), {0.0f, 0.0f, -5.0f}, "FX", 1000).GetTransform().SetLocalScale(glm::vec3(5.0f));
  Box({40, 40, 80, 80}, {0, 1, 0, 1});
  Box({60, 60, 80, 80}, {0, 0, 1, 1});
  RenderFrame();
  EXPECT_EQ(Pixel(50, 50), kGreen) << "over the nearest card of the topmost layer";
  EXPECT_EQ(Pixel(80, 80), kBlue);
  EXPECT_EQ(Pixel(130, 130), kBlue);
  EXPECT_EQ(Pixel(80, 20), kRed) << "the card shows around the UI";
  EXPECT_EQ(renderer_->Stats().drawCalls, 2) << "one draw for the table, one for the canvas";
}

TEST_F(RenderCanvasTest, NineSliceBordersKeepTheirSizeWhenTheImageGrows) {
  // A 48 px picture: a 12 px green frame around blue.
  std::vector<std::uint8_t> px(48 * 48 * 4);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      bool frame = x < 12 || y < 12 || x >= 36 || y >= 36;
      std::uint8_t* p = &px[(std::size_t(y) * 48 + x) * 4];
      p[0] = 0;
      p[1] = frame ? 255 : 0;
      p[2] = frame ? 0 : 255;
      p[3] = 255;
    }
  auto framed = SpriteLibrary::Add("framed", 48, 48, px, {.border = {12, 12, 12, 12}});
  Image& image = Box({5, 5, 150, 120}, glm::vec4(1.0f), nullptr, framed);
  image.SetType(ImageType::Sliced);
  RenderFrame();
  // The frame stays 12 pixels wide on every side although the image is three times the picture.
  EXPECT_EQ(Pixel(11, 60), kGreen);
  EXPECT_EQ(Pixel(25, 60), kBlue);
  EXPECT_EQ(Pixel(149, 60), kGreen);
  EXPECT_EQ(Pixel(135, 60), kBlue);
  EXPECT_EQ(Pixel(80, 119), kGreen);
  EXPECT_EQ(Pixel(80, 105), kBlue);
  EXPECT_EQ(Pixel(80, 11), kGreen);
  // Stretched without slicing, the frame grows with the image.
  image.SetType(ImageType::Simple);
  RenderFrame();
  EXPECT_EQ(Pixel(25, 60), kGreen);
}

TEST_F(RenderCanvasTest, CropToFillCoversTheRectangleKeepingTheFocusedPartOfThePicture) {
  // A 60 x 60 picture in three bands from the top: red, green, blue (20 px each),
  // and three columns are what a narrow rectangle crops to.
  std::vector<std::uint8_t> px(60 * 60 * 4);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      std::uint8_t* p = &px[(std::size_t(y) * 60 + x) * 4];
      p[0] = y < 20 ? 255 : 0;
      p[1] = y >= 20 && y < 40 ? 255 : 0;
      p[2] = y >= 40 ? 255 : 0;
      p[3] = 255;
    }
  auto bands = SpriteLibrary::Add("bands", 60, 60, px);
  // Three times as wide as tall: a third of the picture's height shows, unstretched in aspect.
  Image& wide = Box({0, 100, 150, 50}, glm::vec4(1.0f), nullptr, bands);
  struct Case {
    glm::vec2 focus;
    glm::u8vec4 seen;
  };
  for (const Case& c : {Case{{0.5f, 0.0f}, kBlue}, Case{{0.5f, 0.5f}, kGreen}, Case{{0.5f, 1.0f}, kRed}}) {
    wide.SetCropToFill(true, c.focus);
    RenderFrame();
    EXPECT_EQ(Pixel(10, 104), c.seen) << "focus y " << c.focus.y;
    EXPECT_EQ(Pixel(140, 146), c.seen) << "the whole rectangle is one band";
  }
  // Without cropping the three bands are squeezed into it.
  wide.SetCropToFill(false);
  RenderFrame();
  EXPECT_EQ(Pixel(10, 104), kBlue);
  EXPECT_EQ(Pixel(10, 146), kRed);
}

TEST_F(RenderCanvasTest, MasksClipAndCanvasGroupsFade) {
  Image& viewport = Box({20, 20, 60, 60}, {0, 0, 0, 0});
  viewport.Owner().AddComponent<RectMask>();
  Box({-20, 0, 120, 30}, {0, 1, 0, 1}, &viewport.GetTransform());
  RenderFrame();
  EXPECT_EQ(Pixel(30, 30), kGreen);
  EXPECT_EQ(Pixel(10, 30), glm::u8vec4(0, 0, 0, 255)) << "outside the mask nothing is drawn";
  EXPECT_EQ(Pixel(90, 30), glm::u8vec4(0, 0, 0, 255));
  canvas_->Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  RenderFrame();
  EXPECT_NEAR(Pixel(30, 30).g, 128, 2);
}

TEST_F(RenderCanvasTest, TextsDrawInTheirColourInsideTheirRectangle) {
  GameObject& object = scene_->CreateObject("Label", &canvas_->GetTransform());
  Text& text = object.AddComponent<Text>("WWW");
  text.SetFontSize(40);
  text.SetColor({1, 1, 0, 1});
  text.SetAlignment(TextAnchor::MiddleCenter);
  RectTransform& r = text.Rect();
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta({160, 80});
  r.SetAnchoredPosition({0, 40});
  RenderFrame();
  int yellow = 0, outside = 0;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      glm::u8vec4 p = Pixel(x, y);
      bool lit = p.r > 200 && p.g > 200 && p.b < 60;
      if (lit && (y < 40 || y >= 120)) ++outside;
      if (lit) ++yellow;
    }
  EXPECT_GT(yellow, 200);
  EXPECT_EQ(outside, 0);
}

Text& WhiteLabel(Scene& scene, Canvas& canvas, const std::string& content) {
  GameObject& object = scene.CreateObject("Label", &canvas.GetTransform());
  Text& text = object.AddComponent<Text>(content);
  text.SetFontSize(24);
  text.SetWrap(false);
  text.SetColor({1, 1, 1, 1});
  RectTransform& r = text.Rect();
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta({150, 60});
  r.SetAnchoredPosition({4, 50});
  return text;
}

// A label's pixels (its rectangle's top left at (4, 110) from the bottom).
std::vector<int> LabelInk(const std::function<glm::u8vec4(int, int)>& pixel, int width, int height) {
  std::vector<int> ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ink.push_back(pixel(4 + x, 109 - y).r);
  return ink;
}

TEST_F(RenderCanvasTest, ALabelDrawsTheGlyphsOfItsLayoutInEveryScript) {
  const char* texts[] = {"Klondike 42", "العربية 12", "עברית 2024", "ไทย: เกมไพ่", "纸牌接龙", "Пасьянс"};
  for (const char* content : texts) {
    Text& text = WhiteLabel(*scene_, *canvas_, content);
    RenderFrame();
    // The CPU picture of the same layout: every pixel within a little of the drawn one.
    TextBitmap picture = TextLayout::Rasterize(content, TextStyle{.pixelSize = 24});
    ASSERT_GT(picture.width, 10) << content;
    int ink = 0, wrong = 0;
    for (int y = 0; y < std::min(picture.height, 60); ++y) {
      for (int x = 0; x < std::min(picture.width, 150); ++x) {
        const int want = picture.rgba[(std::size_t(y) * picture.width + x) * 4 + 3];
        const int drawn = Pixel(4 + x, 109 - y).r;
        ink += want > 128;
        wrong += std::abs(want - drawn) > 40;
      }
    }
    EXPECT_GT(ink, 30) << content;
    EXPECT_LE(wrong, ink / 50) << content << ": drawn glyphs stray from the layout";
    scene_->Destroy(text.Owner());
    scene_->Tick(0.0f);
  }
}

TEST_F(RenderCanvasTest, ALabelChangingEveryFrameShowsItsLatestTextAlsoAfterALostContext) {
  Text& text = WhiteLabel(*scene_, *canvas_, "00:00");
  for (int second = 0; second < 60; ++second) {
    text.SetText("00:" + std::string(second < 10 ? "0" : "") + std::to_string(second));
    RenderFrame();
  }
  auto pixel = [this](int x, int y) { return Pixel(x, y); };
  const std::vector<int> changed = LabelInk(pixel, 120, 40);
  // A label that only ever showed "00:59" looks the same.
  scene_->Destroy(text.Owner());
  scene_->Tick(0.0f);
  Text& fresh = WhiteLabel(*scene_, *canvas_, "00:59");
  RenderFrame();
  EXPECT_EQ(LabelInk(pixel, 120, 40), changed);
  EXPECT_GT(std::count_if(changed.begin(), changed.end(), [](int v) { return v > 128; }), 40);
  // The context goes and comes back: the glyph pages are refilled.
  renderer_.reset();
  window_->Close();
  window_ = &SharedWindow();
  ASSERT_TRUE(window_->IsOpen());
  renderer_ = std::make_unique<Renderer>(*scene_);
  fresh.SetText("00:59");
  RenderFrame();
  EXPECT_EQ(LabelInk(pixel, 120, 40), changed);
}

}  // namespace
}  // namespace engine::testing
