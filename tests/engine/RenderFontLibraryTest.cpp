// The fonts' files are mapped once however many sizes the texts use: best fit tries many
// sizes, and a CJK collection mapped once per size had its touched pages counted each time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

// How many regions of this process map the file.
int Mappings(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) {
    if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0) ++count;
  }
  return count;
}

TEST(RenderFontLibraryTest, EveryFaceOfTheChainIsMappedOnceAcrossSizesAndMeasuresLikeTheTextLibrary) {
  const std::vector<int>& chain = FontLibrary::Chain("Default", false);
  ASSERT_FALSE(chain.empty()) << "no system fonts";
  for (int face : chain) {
    FontLibrary::LineMetrics previous;
    for (int size = 10; size <= 40; size += 6) {
      ASSERT_NE(FontLibrary::ShapingFont(face, size), nullptr) << FontLibrary::FacePath(face);
      const FontLibrary::LineMetrics metrics = FontLibrary::Metrics(face, size);
      EXPECT_GT(metrics.ascent, previous.ascent) << FontLibrary::FacePath(face) << " at " << size;
      EXPECT_GE(metrics.descent, previous.descent) << FontLibrary::FacePath(face) << " at " << size;
      EXPECT_GE(metrics.ascent + metrics.descent, size) << "a line is at least as high as its pixel size";
      previous = metrics;
    }
    // Each size opened from the path would add a region of its own.
    EXPECT_LE(Mappings(FontLibrary::FacePath(face)), 1) << FontLibrary::FacePath(face);
  }
}

}  // namespace
}  // namespace engine
