// The main of every test executable. Tests render offscreen, play into the
// silent audio driver and load the assets of this build, whether CTest or a
// developer starts the binary; a value already in the environment is kept.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("KLONDIKE_ASSETS", KLONDIKE_TEST_ASSET_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
