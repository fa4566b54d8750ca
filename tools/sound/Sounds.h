// The sound groups the generator writes: the effects into "Audio/SFX/<Name>.wav" (mono,
// 16-bit) and each song into "Audio/Music/<Song>.ogg" (stereo Ogg Vorbis, a seamless loop).
// One process per group.
#pragma once

#include <filesystem>

namespace synth {

void WriteEffects(const std::filesystem::path& assetDir);
void WriteSong1(const std::filesystem::path& assetDir);
void WriteSong2(const std::filesystem::path& assetDir);

}  // namespace synth
