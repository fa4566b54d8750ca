// The shipped executable renders headless and writes the frame at a given time
// as a PNG: the file exists, has the asked size and shows a picture, not a
// blank screen. The same time gives the same picture on every run.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // RGBA packed
};

Picture Load(const fs::path& file) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  picture.width = rgba->w;
  picture.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                             std::size_t(y) * rgba->pitch);
    picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

int RunGame(const std::string& arguments) {
  std::string command = std::string("\"") + KLONDIKE_EXECUTABLE + "\" " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str());
}

class AppScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("klondike-shot-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(AppScreenshotTest, HeadlessScreenshotAtOneSecondIsWrittenAndNotBlank) {
  const fs::path shot = folder_ / "out.png";
  ASSERT_EQ(RunGame("--headless --screenshot \"" + shot.string() + "\" --at 1 --data-dir \"" + folder_.string() + "\""), 0);
  ASSERT_TRUE(fs::exists(shot));
  Picture picture = Load(shot);
  EXPECT_EQ(picture.width, 540);
  EXPECT_EQ(picture.height, 1110);
  // A real frame has many colours; a blank or cleared one has one or two.
  std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
  EXPECT_GT(colours.size(), 200u);
}

TEST_F(AppScreenshotTest, TheSizeOptionAndFixedStepsMakeTheSameFrameTwice) {
  const fs::path a = folder_ / "a.png";
  const fs::path b = folder_ / "b.png";
  const std::string common = " --headless --size 360x640 --at 0.5 --data-dir \"" + folder_.string() + "\"";
  ASSERT_EQ(RunGame("--screenshot \"" + a.string() + "\"" + common), 0);
  ASSERT_EQ(RunGame("--screenshot \"" + b.string() + "\"" + common), 0);
  Picture first = Load(a);
  Picture second = Load(b);
  EXPECT_EQ(first.width, 360);
  EXPECT_EQ(first.height, 640);
  EXPECT_TRUE(first.pixels == second.pixels) << "the frame at a time must not depend on the run";
}

TEST_F(AppScreenshotTest, BadOptionsAreRefused) {
  EXPECT_NE(RunGame("--headless --size banana"), 0);
  EXPECT_NE(RunGame("--headless --no-such-option"), 0);
  EXPECT_NE(RunGame("--headless --screenshot"), 0);
}

}  // namespace
