// Every effect is a clean 16-bit 44.1 kHz WAV and every song a small 44.1 kHz Ogg Vorbis
// file that decodes clean: below full scale, without DC offset, audible, within its length
// bounds; effects start and end quietly (no click) and songs loop without a jump at the seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/tools/AssetFiles.h"

namespace {

using assets_test::AssetDir;
using assets_test::Wav;

struct Levels {
  int peak = 0;
  double mean = 0;  // DC offset as a fraction of full scale
  double rms = 0;   // as a fraction of full scale
};

Levels Measure(const Wav& wav) {
  Levels l;
  double sum = 0, sumSq = 0;
  for (int16_t s : wav.samples) {
    l.peak = std::max(l.peak, std::abs(int(s)));
    sum += s;
    sumSq += double(s) * s;
  }
  double n = std::max<size_t>(1, wav.samples.size());
  l.mean = sum / n / 32768.0;
  l.rms = std::sqrt(sumSq / n) / 32768.0;
  return l;
}

double Db(double fraction) { return 20 * std::log10(std::max(fraction, 1e-12)); }

void ExpectCleanFile(const nlohmann::json& entry, const Wav& wav) {
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.bitsPerSample, 16);
  EXPECT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.channels, entry.at("channels").get<int>());
  EXPECT_GE(wav.Seconds(), entry.at("minSeconds").get<double>());
  if (entry.contains("maxSeconds")) {
    EXPECT_LE(wav.Seconds(), entry.at("maxSeconds").get<double>());
  }
  Levels l = Measure(wav);
  EXPECT_LT(Db(l.peak / 32768.0), -1.0) << "peak too close to full scale";
  EXPECT_LT(std::abs(l.mean), 1e-3) << "DC offset " << l.mean;
  EXPECT_GT(Db(l.rms), -45.0) << "nearly silent";
}

TEST(SoundFiles, EffectsAreCleanAndStartAndEndQuietly) {
  auto manifest = assets_test::Manifest();
  ASSERT_TRUE(manifest.is_object());
  ASSERT_EQ(manifest.at("sounds").size(), 16u);
  for (const auto& entry : manifest.at("sounds")) {
    std::string path = entry.at("path");
    SCOPED_TRACE(path);
    auto wav = assets_test::ReadWav(AssetDir() / (path + ".wav"));
    ASSERT_TRUE(wav.has_value()) << "missing or broken WAV";
    ASSERT_FALSE(wav->samples.empty());
    ExpectCleanFile(entry, *wav);
    EXPECT_LT(std::abs(int(wav->samples.front())), 300);
    EXPECT_LT(std::abs(int(wav->samples.back())), 300);
  }
}

TEST(SoundFiles, EffectLoudnessIsMatched) {
  // RMS of the loud part (10 ms blocks within 30 dB of the loudest) spread over the effects
  auto manifest = assets_test::Manifest();
  ASSERT_TRUE(manifest.is_object());
  double lowest = 0, highest = -200;
  for (const auto& entry : manifest.at("sounds")) {
    auto wav = assets_test::ReadWav(AssetDir() / (entry.at("path").get<std::string>() + ".wav"));
    ASSERT_TRUE(wav.has_value());
    const size_t block = 441;
    std::vector<double> energies;
    for (size_t s = 0; s + block <= wav->samples.size(); s += block) {
      double e = 0;
      for (size_t i = s; i < s + block; ++i) e += double(wav->samples[i]) * wav->samples[i];
      energies.push_back(e / block / (32768.0 * 32768.0));
    }
    ASSERT_FALSE(energies.empty());
    double maxE = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    int count = 0;
    for (double e : energies) {
      if (e > maxE * 1e-3) {
        sum += e;
        ++count;
      }
    }
    double db = 10 * std::log10(sum / count);
    lowest = std::min(lowest, db);
    highest = std::max(highest, db);
  }
  EXPECT_LT(highest - lowest, 6.0) << "loudest " << highest << " dB, softest " << lowest << " dB";
}

TEST(SoundFiles, SongsAreSmallCleanMinuteLongLoopsWithoutASeam) {
  auto manifest = assets_test::Manifest();
  ASSERT_TRUE(manifest.is_object());
  ASSERT_EQ(manifest.at("music").size(), 2u);
  for (const auto& entry : manifest.at("music")) {
    std::string path = entry.at("path");
    SCOPED_TRACE(path);
    const auto file = AssetDir() / (path + ".ogg");
    auto wav = assets_test::ReadOggVorbis(file);
    ASSERT_TRUE(wav.has_value()) << "missing or broken Ogg Vorbis";
    ExpectCleanFile(entry, *wav);
    EXPECT_LE(std::filesystem::file_size(file), entry.at("maxBytes").get<std::uintmax_t>());
    EXPECT_FALSE(std::filesystem::exists(AssetDir() / (path + ".wav"))) << "a WAV left by an older build would be packaged with the game";
    // the step from the last frame to the first is no bigger than the steps around it
    const int ch = wav->channels;
    const size_t frames = wav->samples.size() / ch;
    ASSERT_GT(frames, 1000u);
    for (int c = 0; c < ch; ++c) {
      auto at = [&](size_t frame) { return int(wav->samples[(frame % frames) * ch + c]); };
      int around = 0;
      for (size_t f = frames - 200; f < frames - 1; ++f) around = std::max(around, std::abs(at(f + 1) - at(f)));
      for (size_t f = 0; f < 200; ++f) around = std::max(around, std::abs(at(f + 1) - at(f)));
      int seam = std::abs(at(0) - at(frames - 1));
      EXPECT_LE(seam, around * 3 / 2 + 8) << "channel " << c;
    }
  }
}

}  // namespace
