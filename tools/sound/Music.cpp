// The two background songs. Each is composed bar by bar from a chord progression with a
// seeded melody, played by a few soft instruments into a circular buffer exactly one loop
// long: notes that ring past the end continue at the start, the reverb runs twice round,
// so the song loops without a seam or a click.
//
// Contents: instruments · chords · song 1 (calm electric piano) · song 2 (plucked, brighter).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/sound/Sounds.h"
#include "tools/sound/Synth.h"

namespace synth {
namespace {

// ---- instruments -----------------------------------------------------------------------

// Sine from a table; music renders millions of partials.
double FastSine(double phase) {
  static const std::vector<float> table = [] {
    std::vector<float> t(8193);
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(std::sin(2 * PI * i / 8192.0));
    return t;
  }();
  double p = (phase - std::floor(phase)) * 8192.0;
  size_t i = static_cast<size_t>(p);
  double f = p - i;
  return table[i] + (table[i + 1] - table[i]) * f;
}

long At(double seconds) { return std::lround(seconds * RATE); }

// Release ramp after a note's written length.
double Release(double t, double length, double release) {
  if (t <= length) return 1;
  double r = (t - length) / release;
  return r >= 1 ? 0 : (1 - r) * (1 - r);
}

void ElectricPiano(Buffer& b, double start, double length, int midi, double vel, double pan) {
  double f = NoteFrequency(midi);
  double total = length + 0.5;
  long s = At(start), n = At(total);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double index = 1.1 * std::exp(-t / 0.35) + 0.15;
    double mod = FastSine(f * t) * index;
    double tine = FastSine(f * 7.0 * t) * 0.08 * std::exp(-t / 0.04);
    double v = FastSine(f * t + mod / (2 * PI)) + tine;
    double env = Pluck(t, 0.004, 1.6) * Release(t, length, 0.35);
    b.AddMono(s + i, v * env * vel * 0.22, pan);
  }
}

void Pad(Buffer& b, double start, double length, int midi, double vel, double pan) {
  double f = NoteFrequency(midi);
  double total = length + 1.5;
  long s = At(start), n = At(total);
  const double detune[3] = {-0.004, 0.0, 0.0045};
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double v = 0;
    for (double d : detune) {
      double ph = f * (1 + d) * t;
      v += FastSine(ph) + 0.3 * FastSine(2 * ph) + 0.12 * FastSine(3 * ph);
    }
    double env = Adsr(t, length, 1.2, 0.5, 0.8, 1.5);
    double breathe = 1 + 0.12 * FastSine(0.2 * t + midi * 0.07);
    b.AddMono(s + i, v * env * breathe * vel * 0.035, pan);
  }
}

void Bass(Buffer& b, double start, double length, int midi, double vel) {
  double f = NoteFrequency(midi);
  long s = At(start), n = At(length + 0.25);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double v = FastSine(f * t) + 0.28 * FastSine(2 * f * t) * std::exp(-t / 0.3);
    double env = (t < 0.008 ? t / 0.008 : 0.55 + 0.45 * std::exp(-(t - 0.008) / 0.25)) * Release(t, length, 0.2);
    b.AddMono(s + i, v * env * vel * 0.30, 0);
  }
}

void Mallet(Buffer& b, double start, int midi, double vel, double pan, double decay = 0.6) {
  double f = NoteFrequency(midi);
  long s = At(start), n = At(decay * 5);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double v = FastSine(f * t) + 0.25 * FastSine(4.0 * f * t) * std::exp(-t / 0.06) +
               0.1 * FastSine(3.0 * f * t) * std::exp(-t / 0.15);
    b.AddMono(s + i, v * Pluck(t, 0.002, decay) * vel * 0.2, pan);
  }
}

// A plucked string (Karplus-Strong) with a soft, rounded attack.
void PluckedString(Buffer& b, Noise& noise, double start, int midi, double vel, double pan, double sustain = 1.4) {
  double f = NoteFrequency(midi);
  int period = std::max(2, static_cast<int>(std::lround(RATE / f)));
  std::vector<double> line(period);
  Biquad soften = Biquad::LowPass(2400);
  for (double& v : line) v = soften.Process(noise.White());
  double decay = std::pow(0.001, 1.0 / (sustain * f));  // about -60 dB after `sustain` seconds
  long s = At(start), n = At(sustain);
  size_t pos = 0;
  double previous = 0;
  for (long i = 0; i < n; ++i) {
    double cur = line[pos];
    double next = 0.5 * (cur + previous) * decay;
    previous = cur;
    line[pos] = next;
    pos = (pos + 1) % period;
    double t = static_cast<double>(i) / RATE;
    double env = t < 0.003 ? t / 0.003 : 1;
    if (i > n - RATE / 20) env *= static_cast<double>(n - i) / (RATE / 20.0);
    b.AddMono(s + i, cur * env * vel * 0.5, pan);
  }
}

void Shaker(Buffer& b, Noise& noise, double start, double vel, double pan) {
  Biquad hp = Biquad::HighPass(6500, 0.8);
  long s = At(start), n = At(0.06);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double env = (t < 0.012 ? t / 0.012 : std::exp(-(t - 0.012) / 0.018));
    b.AddMono(s + i, hp.Process(noise.White()) * env * vel * 0.08, pan);
  }
}

void Brush(Buffer& b, Noise& noise, double start, double vel) {
  Biquad bp = Biquad::BandPass(3000, 0.6);
  long s = At(start), n = At(0.25);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double env = (t < 0.01 ? t / 0.01 : std::exp(-(t - 0.01) / 0.07));
    b.AddMono(s + i, bp.Process(noise.White()) * env * vel * 0.12, 0.15);
  }
}

void SoftKick(Buffer& b, double start, double vel) {
  long s = At(start), n = At(0.3);
  double phase = 0;
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    phase += (52 + 70 * std::exp(-t / 0.03)) / RATE;
    b.AddMono(s + i, FastSine(phase) * Pluck(t, 0.002, 0.09) * vel * 0.35, 0);
  }
}

// ---- chords ----------------------------------------------------------------------------

struct Chord {
  int root;                       // midi note of the bass root (octave 2-3)
  std::array<int, 4> intervals;   // voiced tones above the root
};

// Places the chord's tones in the window [low, low + 12) for smooth voice leading.
std::vector<int> Voicing(const Chord& c, int low) {
  std::vector<int> notes;
  for (int iv : c.intervals) {
    int n = c.root + iv;
    while (n < low) n += 12;
    while (n >= low + 12) n -= 12;
    notes.push_back(n);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

const std::array<int, 4> MAJ9 = {4, 7, 11, 14};
const std::array<int, 4> MIN9 = {3, 7, 10, 14};
const std::array<int, 4> SIX9 = {4, 7, 9, 14};
const std::array<int, 4> SUS = {5, 7, 10, 14};
const std::array<int, 4> DOM9 = {4, 7, 10, 14};

// A melody note from the scale near the previous one, preferring chord tones on strong beats.
int NextMelodyNote(Noise& noise, int previous, const std::vector<int>& scale, const Chord& chord, bool strong) {
  std::vector<int> options;
  for (int n : scale) {
    if (std::abs(n - previous) <= 5) options.push_back(n);
  }
  if (strong) {
    std::vector<int> tones;
    for (int n : options) {
      int pc = ((n - chord.root) % 12 + 12) % 12;
      if (pc == 0 || pc == chord.intervals[0] % 12 || pc == chord.intervals[1] % 12) tones.push_back(n);
    }
    if (!tones.empty()) options = tones;
  }
  if (options.empty()) return previous;
  return options[noise.Pick(static_cast<int>(options.size()))];
}

std::vector<int> Scale(const std::vector<int>& degrees, int low, int high) {
  std::vector<int> out;
  for (int octave = 0; octave < 10; ++octave) {
    for (int d : degrees) {
      int n = 12 * octave + d;
      if (n >= low && n <= high) out.push_back(n);
    }
  }
  return out;
}

// Songs are streamed while they play and kept small as Ogg Vorbis (a minute of 16-bit stereo
// WAV is over 10 MB, its Ogg about a tenth). A WAV of the same name left by an older build
// is removed, since a loader might otherwise still find it.
void Finish(Buffer& b, double reverbMix, const std::filesystem::path& assetDir, const std::string& song, int serial) {
  Reverb(b, reverbMix, 0.75, 0.45);
  RemoveDc(b);
  MatchLoudness(b, -20.0, -1.5);
  const std::filesystem::path folder = assetDir / "Audio/Music";
  WriteOggVorbis(b, folder / (song + ".ogg"), OggSettings{.quality = 0.4f, .serial = serial, .title = song});
  std::filesystem::remove(folder / (song + ".wav"));
}

}  // namespace

// Song 1: calm electric piano in C, 80 beats a minute, 24 bars (72 s).
void WriteSong1(const std::filesystem::path& assetDir) {
  const double beat = 60.0 / 80.0, bar = 4 * beat;
  const int bars = 24;
  const Chord progression[8] = {{48, MAJ9}, {45, MIN9}, {41, MAJ9}, {43, SIX9},
                                {48, MAJ9}, {40, MIN9}, {41, MAJ9}, {43, SUS}};
  Buffer b(bars * bar, true);
  Noise noise(80);
  std::vector<int> scale = Scale({0, 2, 4, 7, 9}, 67, 86);
  int melody = 76;
  for (int i = 0; i < bars; ++i) {
    const Chord& c = progression[i % 8];
    double t0 = i * bar;
    auto chord = Voicing(c, 57);
    // piano: a held chord, a lighter push on the and of two, a touch on four
    const double hits[3][3] = {{0, 1.5, 0.8}, {1.5, 1.0, 0.5}, {3.0, 0.9, 0.6}};
    for (const auto& h : hits) {
      for (size_t k = 0; k < chord.size(); ++k) {
        double strum = k * 0.012;
        ElectricPiano(b, t0 + h[0] * beat + strum, h[1] * beat, chord[k], h[2] * noise.Uniform(0.85, 1.0),
                      -0.35 + 0.23 * k);
      }
    }
    for (int n : Voicing(c, 50)) Pad(b, t0, bar, n, 0.9, n % 2 ? -0.5 : 0.5);
    Bass(b, t0, 1.5 * beat, c.root - 12 + (c.root < 44 ? 12 : 0), 0.9);
    Bass(b, t0 + 2.5 * beat, 1.0 * beat, c.root - 12 + (c.root < 44 ? 12 : 0) + 7, 0.7);
    Bass(b, t0 + 3.5 * beat, 0.4 * beat, c.root + (c.root < 44 ? 12 : 0), 0.5);
    for (int e = 0; e < 8; ++e) {
      double swing = (e % 2) ? 0.08 * beat : 0;
      Shaker(b, noise, t0 + e * beat / 2 + swing, (e % 2 ? 0.6 : 1.0) * (i < 8 ? 0.6 : 1.0), 0.4);
    }
    // the mallet melody enters after the first eight bars and rests every fourth bar
    if (i >= 8 && i % 4 != 3) {
      static const double rhythms[3][5] = {{0, 1, 1.5, 2.5, -1}, {0, 1.5, 2, 3, -1}, {0.5, 1, 2, 3.5, -1}};
      const double* r = rhythms[noise.Pick(3)];
      for (int k = 0; r[k] >= 0; ++k) {
        bool strong = r[k] == 0 || r[k] == 2;
        melody = NextMelodyNote(noise, melody, scale, c, strong);
        Mallet(b, t0 + r[k] * beat, melody, strong ? 0.9 : 0.65, 0.2, 0.7);
      }
    }
  }
  Finish(b, 0.32, assetDir, "Song1", 1);
}

// Song 2: plucked strings and marimba in A minor, 96 beats a minute, 28 bars (70 s).
void WriteSong2(const std::filesystem::path& assetDir) {
  const double beat = 60.0 / 96.0, bar = 4 * beat;
  const int bars = 28;
  const Chord progression[4] = {{45, MIN9}, {41, MAJ9}, {48, MAJ9}, {43, DOM9}};
  Buffer b(bars * bar, true);
  Noise noise(96);
  std::vector<int> scale = Scale({0, 2, 4, 7, 9}, 69, 88);  // C major pentatonic = A minor pentatonic
  int melody = 76;
  for (int i = 0; i < bars; ++i) {
    const Chord& c = progression[i % 4];
    double t0 = i * bar;
    auto chord = Voicing(c, 55);
    // arpeggio on eighths: up through the chord and back
    const int order[8] = {0, 1, 2, 3, 2, 1, 0, 2};
    for (int e = 0; e < 8; ++e) {
      int note = chord[order[e]] + (e == 3 ? 12 : 0);
      PluckedString(b, noise, t0 + e * beat / 2, note, e % 2 ? 0.55 : 0.75, -0.4 + 0.1 * order[e], 1.3);
    }
    for (int n : Voicing(c, 52)) Pad(b, t0, bar, n, 0.6, n % 2 ? -0.6 : 0.6);
    int root = c.root - 12 + (c.root < 44 ? 12 : 0);
    Bass(b, t0, 0.9 * beat, root, 0.9);
    Bass(b, t0 + 1.5 * beat, 0.45 * beat, root, 0.55);
    Bass(b, t0 + 2 * beat, 0.9 * beat, root + 7, 0.75);
    Bass(b, t0 + 3.5 * beat, 0.45 * beat, root + 12, 0.5);
    if (i >= 4) {
      SoftKick(b, t0, 0.8);
      SoftKick(b, t0 + 2 * beat, 0.6);
      Brush(b, noise, t0 + beat, 0.8);
      Brush(b, noise, t0 + 3 * beat, 0.8);
    }
    for (int s = 0; s < 8; ++s) Shaker(b, noise, t0 + s * beat / 2, s % 2 ? 0.5 : 0.8, -0.35);
    // melody in four-bar phrases from bar 8, resting in the last bar of a phrase
    if (i >= 8 && i % 4 != 3) {
      static const double rhythms[4][6] = {
          {0, 0.5, 1, 2, 3, -1}, {0, 1.5, 2, 2.5, -1, -1}, {0, 1, 1.5, 2.5, 3, -1}, {0.5, 1, 2, 3, 3.5, -1}};
      const double* r = rhythms[noise.Pick(4)];
      for (int k = 0; r[k] >= 0; ++k) {
        bool strong = r[k] == 0 || r[k] == 2;
        melody = NextMelodyNote(noise, melody, scale, c, strong);
        Mallet(b, t0 + r[k] * beat, melody, strong ? 0.85 : 0.6, 0.25, 0.45);
      }
    }
  }
  Finish(b, 0.25, assetDir, "Song2", 2);
}

}  // namespace synth
