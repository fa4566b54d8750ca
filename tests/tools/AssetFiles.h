// Helpers of the asset-folder tests: where the built assets and the manifest are, and small
// readers for PNG headers and 16-bit WAV files that do not trust the files they read, and
// the Ogg Vorbis songs decoded to 16-bit samples the way the game's mixer decodes them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <vorbis/vorbisfile.h>

namespace assets_test {

inline std::filesystem::path AssetDir() {
  if (const char* env = std::getenv("KLONDIKE_ASSETS"); env != nullptr && *env != '\0') return env;
  return KLONDIKE_ASSET_FOLDER;
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json();
  return nlohmann::json::parse(in, nullptr, false);
}

inline nlohmann::json Manifest() { return ReadJson(std::filesystem::path(KLONDIKE_TOOLS_SOURCE) / "asset_manifest.json"); }

struct PngSize {
  uint32_t width = 0, height = 0;
};

// The picture's size from its header; nothing when the file is missing or not a PNG.
inline std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (head[i] != signature[i]) return std::nullopt;
  }
  if (std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return std::nullopt;
  auto be32 = [&](int at) {
    return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
  };
  return PngSize{be32(16), be32(20)};
}

struct Wav {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int format = 0;
  std::vector<int16_t> samples;  // interleaved
  double Seconds() const { return channels == 0 ? 0 : double(samples.size()) / channels / sampleRate; }
};

// Reads a RIFF/WAVE file chunk by chunk; nothing when the structure is broken.
inline std::optional<Wav> ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE") {
    return std::nullopt;
  }
  auto le16 = [&](size_t at) { return uint16_t(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8)); };
  auto le32 = [&](size_t at) { return uint32_t(le16(at)) | (uint32_t(le16(at + 2)) << 16); };
  Wav wav;
  bool haveFormat = false, haveData = false;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    std::string id(bytes.data() + pos, 4);
    uint32_t size = le32(pos + 4);
    size_t body = pos + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wav.format = le16(body);
      wav.channels = le16(body + 2);
      wav.sampleRate = int(le32(body + 4));
      wav.bitsPerSample = le16(body + 14);
      haveFormat = true;
    } else if (id == "data") {
      wav.samples.resize(size / 2);
      for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = int16_t(le16(body + 2 * i));
      haveData = true;
    }
    pos = body + size + (size % 2);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return wav;
}

// Decodes a whole Ogg Vorbis file to interleaved 16-bit samples (format 1, 16 bits, as a
// WAV of the same sound would read); nothing when it is missing or not Ogg Vorbis.
inline std::optional<Wav> ReadOggVorbis(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.string().c_str(), &vorbis) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vorbis, -1);
  Wav wav;
  wav.format = 1;
  wav.bitsPerSample = 16;
  wav.channels = info ? info->channels : 0;
  wav.sampleRate = info ? int(info->rate) : 0;
  char buffer[8192];
  int section = 0;
  bool broken = wav.channels == 0;
  while (!broken) {
    const long got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      broken = true;
      break;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(buffer);
    wav.samples.insert(wav.samples.end(), samples, samples + got / 2);
  }
  ov_clear(&vorbis);
  if (broken) return std::nullopt;
  return wav;
}

}  // namespace assets_test
