// A small synthesiser for the game's sound effects and music: a stereo sample buffer that
// can be written circularly (so a song's tails wrap round and its loop has no seam),
// oscillators, envelopes, filters, a plate-like reverb, and the finishing steps (DC removal,
// loudness matching, fades, 16-bit WAV and Ogg Vorbis output). Used only by the sound generator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

inline constexpr int RATE = 44100;
inline constexpr double PI = 3.14159265358979323846;

// A stereo buffer. When `circular` is set, writes past the end wrap to the start.
struct Buffer {
  std::vector<float> left, right;
  bool circular = false;

  explicit Buffer(double seconds, bool circularWrites = false);
  size_t Size() const { return left.size(); }
  double Seconds() const { return static_cast<double>(Size()) / RATE; }
  // Adds a sample at index i (wrapping when circular; ignored past the end otherwise).
  void Add(long i, double l, double r);
  void AddMono(long i, double v, double pan);  // pan -1 left … +1 right, equal power
};

// Deterministic noise and random numbers.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  double White();                      // uniform in [-1, 1]
  double Uniform(double lo, double hi);  // uniform in [lo, hi)
  int Pick(int n);                     // 0 … n-1

 private:
  uint64_t state_;
};

// Biquad filter (RBJ cookbook).
class Biquad {
 public:
  static Biquad LowPass(double freq, double q = 0.707);
  static Biquad HighPass(double freq, double q = 0.707);
  static Biquad BandPass(double freq, double q);
  void SetLowPass(double freq, double q);
  void SetBandPass(double freq, double q);
  double Process(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack / decay to sustain / release envelope value at time t of a note of given length.
double Adsr(double t, double length, double attack, double decay, double sustain, double release);
// Exponential decay with a short linear attack.
double Pluck(double t, double attack, double decayTime);

double Sine(double phase);            // phase in cycles
double Triangle(double phase);
double NoteFrequency(int midi);

// Reverb over the whole buffer. For a circular buffer the input is run through twice so
// the tail of the end flows into the start.
void Reverb(Buffer& buffer, double mix, double roomSize, double damping);

// Finishing: remove any DC offset, match loudness (RMS of the loud part) to targetDb with
// the peak kept under ceilingDb, fade the ends (not for loops).
void RemoveDc(Buffer& buffer);
void MatchLoudness(Buffer& buffer, double targetDb, double ceilingDb);
void FadeEnds(Buffer& buffer, double fadeIn, double fadeOut);
// Cuts the end where the sound has fallen thresholdDb under its peak, keeping `tail` s more.
void Trim(Buffer& buffer, double thresholdDb, double tail);

// Folds the two channels into one (both channels then hold the sum / sqrt 2).
void ToMono(Buffer& buffer);
// Writes 16-bit PCM; mono writes the left channel only.
void WriteWav(const Buffer& buffer, const std::filesystem::path& file, bool stereo);

struct OggSettings {
  // Vorbis variable-bit-rate quality, -0.1 to 1 (0.4 is about 128 kbit/s for stereo music).
  float quality = 0.4f;
  // The Ogg stream's serial number; fixed, so that a build makes the same file every time.
  int serial = 1;
  std::string title;
};
// Writes the buffer as stereo Ogg Vorbis at the synthesiser's rate.
void WriteOggVorbis(const Buffer& buffer, const std::filesystem::path& file, const OggSettings& settings);

}  // namespace synth
