// Pictures load by resource path from the generated atlas pages (or, off the atlas, from a
// texture of their own); pixels leave the CPU once uploaded and come back from the files
// after a lost context; a page lives while a sprite on it is held. A missing or broken
// picture is absent (logged once), never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/platform/Window.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

constexpr glm::u8vec4 kAceRed{200, 0, 0, 255};
constexpr glm::u8vec4 kTwoBlue{0, 0, 200, 255};
constexpr glm::u8vec4 kLooseGreen{0, 180, 0, 255};
// The whole picture, its halved copy and its quartered copy.
constexpr glm::u8vec4 kLevels[3] = {{220, 40, 40, 255}, {40, 220, 40, 255}, {40, 40, 220, 255}};

class RenderSpriteLibraryTest : public testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    SpriteLibrary::Clear();
    // One atlas page 100 x 70 holding two 40 x 60 pictures at (4, 4) and (52, 4), ringed by
    // their edge, and a picture off the atlas.
    std::filesystem::create_directories(assets_.Path() / "Atlases");
    std::filesystem::create_directories(assets_.Path() / "Cards");
    std::vector<std::uint8_t> page(100 * 70 * 4, 0);
    auto fill = [&](int x0, int y0, int w, int h, glm::u8vec4 c) {
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
          for (int k = 0; k < 4; ++k) page[(std::size_t(y) * 100 + x) * 4 + k] = c[k];
    };
    fill(0, 0, 48, 68, kAceRed);
    fill(48, 0, 48, 68, kTwoBlue);
    ASSERT_TRUE(Window::SavePng((assets_.Path() / "Atlases/Cards-0.png").string(), 100, 70, page));
    // A 64 x 64 page with its two ready-made halved copies, each level a colour of its own so
    // that a frame shows which level was drawn.
    const char* levelFiles[] = {"Atlases/Levels-0.png", "Atlases/Levels-0.mip1.png", "Atlases/Levels-0.mip2.png"};
    for (int level = 0; level < 3; ++level) {
      const int side = 64 >> level;
      std::vector<std::uint8_t> pixels(std::size_t(side) * side * 4);
      for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(&kLevels[level][0], &kLevels[level][0] + 4, &pixels[i]);
      ASSERT_TRUE(Window::SavePng((assets_.Path() / levelFiles[level]).string(), side, side, pixels));
    }
    std::ofstream(assets_.Path() / "Atlases/index.json")
        << R"({"pages":[{"file":"Atlases/Cards-0.png","width":100,"height":70},)"
        << R"({"file":"Atlases/Levels-0.png","width":64,"height":64,"levels":2}],"sprites":[)"
        << R"({"path":"Cards/ACE SPADES","page":0,"x":4,"y":4,"width":40,"height":60},)"
        << R"({"path":"Cards/TWO SPADES","page":0,"x":52,"y":4,"width":40,"height":60},)"
        << R"({"path":"Levels/Square","page":1,"x":0,"y":0,"width":64,"height":64}]})";
    std::vector<std::uint8_t> loose(30 * 20 * 4);
    for (std::size_t i = 0; i < loose.size(); i += 4) std::copy(&kLooseGreen[0], &kLooseGreen[0] + 4, &loose[i]);
    ASSERT_TRUE(Window::SavePng((assets_.Path() / "Cards/Loose.png").string(), 30, 20, loose));
    std::ofstream(assets_.Path() / "Cards/Broken.png") << "not a picture";
    Resources::SetRoot(assets_.Path());
  }
  void TearDown() override {
    RenderFixture::TearDown();
    Resources::SetRoot({});
    SpriteLibrary::Clear();
  }
  // The three pictures side by side, each a world unit across.
  void Show(const SpritePtr& ace, const SpritePtr& two, const SpritePtr& loose) {
    AddSprite("Ace", ace, {-1.5f, 0.0f, 0.0f}).SetSize({1.0f, 1.0f});
    AddSprite("Two", two, {0.0f, 0.0f, 0.0f}).SetSize({1.0f, 1.0f});
    AddSprite("Loose", loose, {1.5f, 0.0f, 0.0f}).SetSize({1.0f, 1.0f});
  }
  void ExpectShown() {
    RenderFrame();
    EXPECT_EQ(PixelAt({-1.5f, 0.0f, 0.0f}), kAceRed);
    EXPECT_EQ(PixelAt({0.0f, 0.0f, 0.0f}), kTwoBlue);
    EXPECT_EQ(PixelAt({1.5f, 0.0f, 0.0f}), kLooseGreen);
  }
  testing::TempFolder assets_;
};

TEST_F(RenderSpriteLibraryTest, PicturesOnAnAtlasPageShareItAndOthersGetATextureOfTheirSize) {
  SpritePtr ace = SpriteLibrary::Load("Cards/ACE SPADES");
  SpritePtr two = SpriteLibrary::Load("Cards/TWO SPADES", {.pixelsPerUnit = 40.0f});
  SpritePtr loose = SpriteLibrary::Load("Cards/Loose.png");
  ASSERT_TRUE(ace && two && loose);
  EXPECT_EQ(ace->Name(), "ACE SPADES") << "named after the file, as card faces are";
  EXPECT_EQ(ace->PixelSize(), glm::vec2(40, 60));
  EXPECT_EQ(ace->WorldSize(), glm::vec2(0.4f, 0.6f));
  EXPECT_EQ(two->WorldSize(), glm::vec2(1.0f, 1.5f));
  EXPECT_EQ(ace->GetTexture(), two->GetTexture()) << "both on one atlas page, so they batch";
  EXPECT_EQ(ace->GetTexture()->Width(), 100) << "the page as the generator sized it";
  EXPECT_EQ(loose->GetTexture()->Width(), 30);
  EXPECT_EQ(loose->GetTexture()->Height(), 20);
  EXPECT_EQ(SpriteLibrary::Load("Cards/ACE SPADES"), ace) << "loaded once while held";
  EXPECT_EQ(SpriteLibrary::Pages().size(), 2u);
  Show(ace, two, loose);
  ExpectShown();
}

TEST_F(RenderSpriteLibraryTest, PixelsLeaveTheCpuOnceUploadedAndComeBackFromTheFilesAfterALostContext) {
  SpritePtr ace = SpriteLibrary::Load("Cards/ACE SPADES");
  SpritePtr two = SpriteLibrary::Load("Cards/TWO SPADES");
  SpritePtr loose = SpriteLibrary::Load("Cards/Loose");
  Show(ace, two, loose);
  ExpectShown();
  for (const SpritePtr& s : {ace, loose}) {
    EXPECT_TRUE(s->GetTexture()->IsResident());
    EXPECT_TRUE(s->GetTexture()->Pixels().empty()) << "no CPU copy of an uploaded picture";
  }
  EXPECT_GE(Texture::ResidentBytes(), std::size_t(100 * 70 * 4 + 30 * 20 * 4));

  // The context goes, as a phone's does in the background, and a new one comes.
  renderer_.reset();
  window_->Close();
  EXPECT_FALSE(ace->GetTexture()->IsResident());
  window_ = &testing::SharedWindow();
  ASSERT_TRUE(window_->IsOpen());
  renderer_ = std::make_unique<Renderer>(*scene_);
  ExpectShown();
  EXPECT_TRUE(ace->GetTexture()->Pixels().empty());
}

TEST_F(RenderSpriteLibraryTest, APageIsFreedWhenNoSpriteOnItIsHeld) {
  SpritePtr ace = SpriteLibrary::Load("Cards/ACE SPADES");
  SpritePtr two = SpriteLibrary::Load("Cards/TWO SPADES");
  SpritePtr loose = SpriteLibrary::Load("Cards/Loose");
  Show(ace, two, loose);
  RenderFrame();
  const std::size_t withPage = Texture::ResidentBytes();
  std::weak_ptr<Texture> page = ace->GetTexture();
  // Another theme takes the place of this one: the renderers show the loose picture only.
  for (const char* name : {"Ace", "Two"}) scene_->Find(name)->GetComponent<SpriteRenderer>()->SetSprite(loose);
  ace.reset();
  two.reset();
  EXPECT_TRUE(page.expired());
  EXPECT_LE(Texture::ResidentBytes(), withPage - std::size_t(100 * 70 * 4));
  // Loading it again reads the page anew.
  SpritePtr again = SpriteLibrary::Load("Cards/ACE SPADES");
  ASSERT_TRUE(again);
  scene_->Find("Ace")->GetComponent<SpriteRenderer>()->SetSprite(again);
  RenderFrame();
  EXPECT_EQ(PixelAt({-1.5f, 0.0f, 0.0f}), kAceRed);
}

TEST_F(RenderSpriteLibraryTest, WithoutWorkerThreadsPicturesDecodeOnTheDrawingThread) {
  // As a browser build without threads runs.
  const int workers = PictureDecoder::WorkerCount();
  PictureDecoder::SetWorkerCount(0);
  EXPECT_EQ(PictureDecoder::WorkerCount(), 0);
  Show(SpriteLibrary::Load("Cards/ACE SPADES"), SpriteLibrary::Load("Cards/TWO SPADES"), SpriteLibrary::Load("Cards/Loose"));
  ExpectShown();
  PictureDecoder::SetWorkerCount(workers);
}

TEST_F(RenderSpriteLibraryTest, MissingAndBrokenPicturesAreAbsentAndLoggedOnce) {
  testing::LogCapture log;
  EXPECT_EQ(SpriteLibrary::Load("Cards/NO SUCH CARD"), nullptr);
  EXPECT_EQ(SpriteLibrary::Load("Cards/NO SUCH CARD"), nullptr);
  EXPECT_EQ(SpriteLibrary::Load("Cards/Broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "NO SUCH CARD"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Broken"), 1);
}

TEST_F(RenderSpriteLibraryTest, APictureOnlyHeldIsNeverReadAndOneShownIsReadyByItsFirstFrame) {
  SpritePtr held = SpriteLibrary::Load("Cards/ACE SPADES");
  SpritePtr loose = SpriteLibrary::Load("Cards/Loose");
  ASSERT_TRUE(held && loose);
  AddSprite("Loose", loose, {1.5f, 0.0f, 0.0f}).SetSize({1.0f, 1.0f});
  for (int frame = 0; frame < 3; ++frame) RenderFrame();
  EXPECT_EQ(PixelAt({1.5f, 0.0f, 0.0f}), kLooseGreen);
  EXPECT_FALSE(held->GetTexture()->IsWanted()) << "a theme a settings screen could offer, kept as a sprite";
  EXPECT_FALSE(held->GetTexture()->IsResident());
  EXPECT_TRUE(loose->GetTexture()->IsResident());

  // Shown from now on: it is asked for when set on its renderer, and drawn in the next frame.
  AddSprite("Ace", held, {-1.5f, 0.0f, 0.0f}).SetSize({1.0f, 1.0f});
  EXPECT_TRUE(held->GetTexture()->IsWanted());
  RenderFrame();
  EXPECT_EQ(PixelAt({-1.5f, 0.0f, 0.0f}), kAceRed);
}

// A 160 px high window is far smaller than the art's screen: a page with ready-made copies
// leaves out its larger levels while nothing is drawn finer than they show.
class RenderSpriteLevelsTest : public RenderSpriteLibraryTest {
 protected:
  void SetUp() override {
    RenderSpriteLibraryTest::SetUp();
    // Decoded on this thread when taken, so each frame's uploads are known exactly.
    workers_ = PictureDecoder::WorkerCount();
    PictureDecoder::SetWorkerCount(0);
    // 16 pixels a unit: the 64 px square (100 px a unit) is 10.24 px across, 6.25 texels a pixel.
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(5.0f);
  }
  void TearDown() override {
    PictureDecoder::SetWorkerCount(workers_);
    RenderSpriteLibraryTest::TearDown();
  }
  glm::u8vec4 Drawn() const { return PixelAt({0.0f, 0.0f, 0.0f}); }
  int workers_ = 0;
};

TEST_F(RenderSpriteLevelsTest, ASmallPictureDrawsFromItsSmallestCopyAndIsReadWholeOnceDrawnLarger) {
  SpritePtr square = SpriteLibrary::Load("Levels/Square");
  ASSERT_TRUE(square);
  Texture& page = *square->GetTexture();
  SpriteRenderer& renderer = AddSprite("Square", square, {0.0f, 0.0f, 0.0f});
  const std::size_t before = Texture::ResidentBytes();
  RenderFrame();
  EXPECT_EQ(Drawn(), kLevels[2]) << "the level the GPU picks at 6.25 texels a pixel, as with the whole picture";
  EXPECT_EQ(page.LevelsLeftOut(), 2);
  EXPECT_EQ(Texture::ResidentBytes() - before, std::size_t(16 * 16 * 4)) << "only the quartered copy";

  // Eight times larger: 0.78 texels a pixel, finer than any copy. The frame that finds it
  // draws from the copy; the next one uploads the whole picture and draws its first level.
  renderer.GetTransform().SetLocalScale({8.0f, 8.0f, 1.0f});
  RenderFrame();
  RenderFrame();
  EXPECT_EQ(page.LevelsLeftOut(), 0);
  EXPECT_EQ(Drawn(), kLevels[0]);
  EXPECT_EQ(Texture::ResidentBytes() - before, std::size_t((64 * 64 + 32 * 32 + 16 * 16) * 4));

  // Small again: it stays whole rather than reading the page over and over.
  renderer.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  RenderFrame();
  EXPECT_EQ(page.LevelsLeftOut(), 0);
  EXPECT_EQ(Drawn(), kLevels[2]);
}

TEST_F(RenderSpriteLevelsTest, AWholePictureLargerThanAFramesBudgetGoesUpInBandsWhileTheCopyIsDrawn) {
  const std::size_t budget = Texture::UploadBytesPerFrame();
  // A quarter of the whole level a frame: the whole picture and its two copies take six frames.
  Texture::SetUploadBytesPerFrame(64 * 16 * 4);
  SpritePtr square = SpriteLibrary::Load("Levels/Square");
  ASSERT_TRUE(square);
  SpriteRenderer& renderer = AddSprite("Square", square, {0.0f, 0.0f, 0.0f});
  RenderFrame();
  ASSERT_EQ(Drawn(), kLevels[2]);
  renderer.GetTransform().SetLocalScale({8.0f, 8.0f, 1.0f});
  RenderFrame();  // finds it drawn finer: the whole picture is asked for
  int framesFromTheCopy = 0;
  for (int frame = 0; frame < 10 && Drawn() != kLevels[0]; ++frame) {
    EXPECT_EQ(Drawn(), kLevels[2]) << "the copy stays drawn until every band is up, frame " << frame;
    ++framesFromTheCopy;
    RenderFrame();
  }
  EXPECT_EQ(Drawn(), kLevels[0]);
  EXPECT_EQ(framesFromTheCopy, 6) << "four bands of the whole level, one for each copy";
  EXPECT_EQ(square->GetTexture()->LevelsLeftOut(), 0);
  Texture::SetUploadBytesPerFrame(budget);
}

TEST_F(RenderSpriteLevelsTest, APictureReadWholeAheadIsDrawnWholeInItsFirstLargerFrame) {
  SpritePtr square = SpriteLibrary::Load("Levels/Square");
  ASSERT_TRUE(square);
  SpriteRenderer& renderer = AddSprite("Square", square, {0.0f, 0.0f, 0.0f});
  RenderFrame();
  ASSERT_EQ(square->GetTexture()->LevelsLeftOut(), 2);
  // A close-up is coming: read whole now, while it is still drawn small.
  square->GetTexture()->ReadWhole();
  RenderFrame();
  EXPECT_EQ(Drawn(), kLevels[2]) << "small, it draws from the smallest level of either";
  EXPECT_EQ(square->GetTexture()->LevelsLeftOut(), 0);
  renderer.GetTransform().SetLocalScale({8.0f, 8.0f, 1.0f});
  RenderFrame();
  EXPECT_EQ(Drawn(), kLevels[0]) << "no frame of the close-up draws from the copy";
}

TEST_F(RenderSpriteLevelsTest, APictureFirstDrawnLargeIsReadWholeForItsFirstFrame) {
  SpritePtr square = SpriteLibrary::Load("Levels/Square");
  ASSERT_TRUE(square);
  AddSprite("Square", square, {0.0f, 0.0f, 0.0f}).GetTransform().SetLocalScale({8.0f, 8.0f, 1.0f});
  RenderFrame();
  EXPECT_EQ(Drawn(), kLevels[0]);
  EXPECT_EQ(square->GetTexture()->LevelsLeftOut(), 0);
}

TEST_F(RenderSpriteLevelsTest, AfterALostContextALeftOutPictureComesBackAsItWas) {
  SpritePtr square = SpriteLibrary::Load("Levels/Square");
  ASSERT_TRUE(square);
  AddSprite("Square", square, {0.0f, 0.0f, 0.0f});
  RenderFrame();
  ASSERT_EQ(square->GetTexture()->LevelsLeftOut(), 2);
  renderer_.reset();
  window_->Close();
  window_ = &testing::SharedWindow();
  ASSERT_TRUE(window_->IsOpen());
  renderer_ = std::make_unique<Renderer>(*scene_);
  RenderFrame();
  EXPECT_TRUE(square->GetTexture()->IsResident());
  EXPECT_EQ(Drawn(), kLevels[2]);
}

}  // namespace
}  // namespace engine
