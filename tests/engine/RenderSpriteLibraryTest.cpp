// Pictures load by resource path into shared atlas pages; a missing or broken
// picture is absent (logged once), never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Window.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class RenderSpriteLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SpriteLibrary::Clear();
    std::filesystem::create_directories(assets_.Path() / "Cards");
    WritePicture("Cards/ACE SPADES.png", 40, 60, 200);
    WritePicture("Cards/TWO SPADES.png", 40, 60, 100);
    std::ofstream(assets_.Path() / "Cards/Broken.png") << "not a picture";
    Resources::SetRoot(assets_.Path());
  }
  void TearDown() override {
    Resources::SetRoot({});
    SpriteLibrary::Clear();
  }
  void WritePicture(const std::string& path, int w, int h, std::uint8_t red) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4, 0);
    for (std::size_t i = 0; i < px.size(); i += 4) {
      px[i] = red;
      px[i + 3] = 255;
    }
    ASSERT_TRUE(Window::SavePng((assets_.Path() / path).string(), w, h, px));
  }
  testing::TempFolder assets_;
};

TEST_F(RenderSpriteLibraryTest, PicturesLoadByPathIntoOneAtlasPage) {
  SpritePtr ace = SpriteLibrary::Load("Cards/ACE SPADES");
  SpritePtr two = SpriteLibrary::Load("Cards/TWO SPADES", {.pixelsPerUnit = 40.0f});
  ASSERT_TRUE(ace && two);
  EXPECT_EQ(ace->Name(), "ACE SPADES") << "named after the file, as card faces are";
  EXPECT_EQ(ace->PixelSize(), glm::vec2(40, 60));
  EXPECT_EQ(ace->WorldSize(), glm::vec2(0.4f, 0.6f));
  EXPECT_EQ(two->WorldSize(), glm::vec2(1.0f, 1.5f));
  EXPECT_EQ(ace->GetTexture(), two->GetTexture()) << "both on one atlas page, so they batch";
  EXPECT_EQ(SpriteLibrary::Load("Cards/ACE SPADES"), ace) << "loaded once";
  // The pixels landed where the sprite's rectangle says.
  const auto& page = *ace->GetTexture();
  glm::ivec4 r = ace->Rect();
  EXPECT_EQ(page.Pixels()[(std::size_t(r.y + 5) * page.Width() + r.x + 5) * 4], 200);
  r = two->Rect();
  EXPECT_EQ(page.Pixels()[(std::size_t(r.y + 5) * page.Width() + r.x + 5) * 4], 100);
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
