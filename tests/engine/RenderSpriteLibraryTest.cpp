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
    std::ofstream(assets_.Path() / "Atlases/index.json")
        << R"({"pages":[{"file":"Atlases/Cards-0.png","width":100,"height":70}],"sprites":[)"
        << R"({"path":"Cards/ACE SPADES","page":0,"x":4,"y":4,"width":40,"height":60},)"
        << R"({"path":"Cards/TWO SPADES","page":0,"x":52,"y":4,"width":40,"height":60}]})";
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

}  // namespace
}  // namespace engine
