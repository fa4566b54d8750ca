// The sound generator: `sound_gen effects|song1|song2 <asset dir>`.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/sound/Sounds.h"

// Returns 0 on success, 1 when a writer throws a std::exception, and 2 for too few arguments or an
// unknown group; each of these failures prints a line to stderr. Arguments past the second are
// ignored.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: sound_gen effects|song1|song2 <asset dir>\n");
    return 2;
  }
  std::string group = argv[1];
  std::filesystem::path dir = argv[2];
  try {
    if (group == "effects") synth::WriteEffects(dir);
    else if (group == "song1") synth::WriteSong1(dir);
    else if (group == "song2") synth::WriteSong2(dir);
    else {
      std::fprintf(stderr, "sound_gen: unknown group %s\n", group.c_str());
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_gen %s: %s\n", group.c_str(), e.what());
    return 1;
  }
  return 0;
}
