// The sixteen sound effects. Card sounds are shaped noise (paper on felt), interface sounds
// are soft struck tones; every effect is trimmed, freed of DC, faded at its ends and
// matched in loudness to the others.
#include <cmath>
#include <functional>
#include <string>

#include "tools/sound/Sounds.h"
#include "tools/sound/Synth.h"

namespace synth {
namespace {

// A burst of filtered noise whose band glides from f0 to f1: the sound of a card's edge.
void CardNoise(Buffer& b, Noise& noise, double start, double length, double f0, double f1, double q, double amp,
               double attack, double pan = 0) {
  Biquad band = Biquad::BandPass(f0, q);
  Biquad soft = Biquad::LowPass(9000);
  long s = std::lround(start * RATE);
  long n = std::lround(length * RATE);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double u = static_cast<double>(i) / n;
    if (i % 32 == 0) band.SetBandPass(f0 + (f1 - f0) * u, q);
    double env = (t < attack ? t / attack : 1.0) * std::pow(1 - u, 2.0);
    double v = soft.Process(band.Process(noise.White())) * env * amp;
    b.AddMono(s + i, v, pan);
  }
}

// A short low knock: a card landing on the table.
void Thump(Buffer& b, double start, double freq, double amp, double decay) {
  long s = std::lround(start * RATE);
  long n = std::lround(decay * 6 * RATE);
  double phase = 0;
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double f = freq * (1 + 0.6 * std::exp(-t / 0.01));
    phase += f / RATE;
    b.AddMono(s + i, Sine(phase) * Pluck(t, 0.001, decay) * amp, 0);
  }
}

// A soft struck bell with inharmonic partials.
void Bell(Buffer& b, double start, double freq, double amp, double decay, double pan = 0) {
  const double ratios[4] = {1.0, 2.0, 3.01, 4.17};
  const double levels[4] = {1.0, 0.35, 0.12, 0.06};
  long s = std::lround(start * RATE);
  long n = std::lround(decay * 7 * RATE);
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double v = 0;
    for (int k = 0; k < 4; ++k) v += levels[k] * Sine(freq * ratios[k] * t) * Pluck(t, 0.003, decay / (1 + k * 0.8));
    b.AddMono(s + i, v * amp, pan);
  }
}

// A pitch sweep with a soft attack (blips and bloops).
void Sweep(Buffer& b, double start, double length, double f0, double f1, double amp) {
  long s = std::lround(start * RATE);
  long n = std::lround(length * RATE);
  double phase = 0;
  for (long i = 0; i < n; ++i) {
    double u = static_cast<double>(i) / n;
    double f = f0 * std::pow(f1 / f0, u);
    phase += f / RATE;
    double env = std::sin(PI * std::min(1.0, u * 4)) * std::pow(1 - u, 1.5);
    if (u > 0.25) env = std::pow(1 - u, 1.5) / std::pow(0.75, 1.5);
    double v = Sine(phase) + 0.25 * Triangle(phase * 2);
    b.AddMono(s + i, v * env * amp, 0);
  }
}

void Shimmer(Buffer& b, Noise& noise, double start, double length, double amp) {
  for (int k = 0; k < 14; ++k) {
    double t = start + noise.Uniform(0, length);
    const int scale[5] = {84, 86, 88, 91, 93};
    Bell(b, t, NoteFrequency(scale[noise.Pick(5)]), amp * noise.Uniform(0.3, 1.0), 0.08,
         noise.Uniform(-0.6, 0.6));
  }
}

struct Effect {
  const char* name;
  double seconds;
  double reverb;
  std::function<void(Buffer&, Noise&)> draw;
};

const Effect EFFECTS[] = {
    {"GenericButtonClick", 0.25, 0.12,
     [](Buffer& b, Noise& n) {
       Sweep(b, 0, 0.05, 1400, 900, 0.5);
       CardNoise(b, n, 0, 0.012, 3500, 3000, 1.5, 0.4, 0.0005);
     }},
    {"ShowHideLayeredScreen", 0.6, 0.2,
     [](Buffer& b, Noise& n) {
       CardNoise(b, n, 0, 0.38, 500, 2600, 1.2, 1.0, 0.15);
       CardNoise(b, n, 0.02, 0.34, 700, 3200, 2.0, 0.4, 0.12, 0.3);
     }},
    {"ShuffleCards", 1.4, 0.1,
     [](Buffer& b, Noise& n) {
       // two riffles: card edges falling faster and faster, then the deck squared
       for (int half = 0; half < 2; ++half) {
         double t = half * 0.55;
         double step = 0.028;
         for (int i = 0; i < 18; ++i) {
           CardNoise(b, n, t, 0.012, 4200, 2500, 2.5, n.Uniform(0.5, 1.0), 0.0008, half ? 0.3 : -0.3);
           t += step * n.Uniform(0.8, 1.2);
           step *= 0.96;
         }
         Thump(b, t + 0.02, 170, 0.35, 0.03);
       }
       CardNoise(b, n, 1.15, 0.06, 1800, 900, 1.0, 0.7, 0.003);
     }},
    {"DistributeCards", 1.6, 0.1,
     [](Buffer& b, Noise& n) {
       for (int i = 0; i < 12; ++i) {
         double t = i * 0.11;
         CardNoise(b, n, t, 0.07, 2800, 1600, 1.6, 0.8, 0.004, -0.5 + i / 11.0);
         Thump(b, t + 0.06, 190, 0.12, 0.02);
       }
     }},
    {"RevealPilesTopCards", 1.3, 0.2,
     [](Buffer& b, Noise& n) {
       const int notes[7] = {72, 74, 76, 79, 81, 84, 86};
       for (int i = 0; i < 7; ++i) {
         double t = i * 0.09;
         CardNoise(b, n, t, 0.03, 4500, 2500, 2.0, 0.7, 0.001, -0.6 + i * 0.2);
         Bell(b, t + 0.01, NoteFrequency(notes[i]), 0.12, 0.12, -0.6 + i * 0.2);
       }
     }},
    {"TipClick", 0.6, 0.25, [](Buffer& b, Noise&) { Bell(b, 0, NoteFrequency(88), 0.5, 0.12); }},
    {"TipAnimationEnd", 0.9, 0.3,
     [](Buffer& b, Noise&) {
       Bell(b, 0, NoteFrequency(79), 0.45, 0.15);
       Bell(b, 0.12, NoteFrequency(72), 0.5, 0.22);
     }},
    {"MagicWandClick", 0.8, 0.3,
     [](Buffer& b, Noise& n) {
       Bell(b, 0, NoteFrequency(84), 0.35, 0.1);
       Shimmer(b, n, 0.02, 0.3, 0.18);
     }},
    {"MagicWandCardReveal", 1.4, 0.35,
     [](Buffer& b, Noise& n) {
       const int notes[6] = {72, 76, 79, 84, 88, 91};
       for (int i = 0; i < 6; ++i) Bell(b, i * 0.07, NoteFrequency(notes[i]), 0.3, 0.18, -0.5 + i * 0.2);
       Shimmer(b, n, 0.3, 0.5, 0.12);
       CardNoise(b, n, 0.0, 0.3, 1200, 5000, 1.5, 0.25, 0.1);
     }},
    {"UndoClick", 0.4, 0.15,
     [](Buffer& b, Noise& n) {
       Sweep(b, 0, 0.14, 760, 380, 0.5);
       CardNoise(b, n, 0, 0.1, 3000, 1200, 1.5, 0.3, 0.02);
     }},
    {"Replenish", 0.9, 0.12,
     [](Buffer& b, Noise& n) {
       // the waste slides back under the thumb: a fluttering downward sweep
       double t = 0;
       for (int i = 0; i < 20; ++i) {
         CardNoise(b, n, t, 0.03, 3800 - i * 120, 2200 - i * 60, 2.0, 0.55 + 0.4 * std::sin(i * 0.3), 0.001, 0.3);
         t += 0.022;
       }
       Thump(b, t + 0.02, 160, 0.3, 0.04);
     }},
    {"CardMovedToFoundation", 0.9, 0.25,
     [](Buffer& b, Noise& n) {
       CardNoise(b, n, 0, 0.05, 3000, 1800, 1.5, 0.7, 0.002);
       Thump(b, 0.035, 200, 0.25, 0.025);
       Bell(b, 0.04, NoteFrequency(81), 0.22, 0.14);
       Bell(b, 0.04, NoteFrequency(88), 0.10, 0.12);
     }},
    {"MovingCard1", 0.3, 0.06, [](Buffer& b, Noise& n) { CardNoise(b, n, 0, 0.16, 1800, 3800, 1.2, 1.0, 0.03); }},
    {"MovingCard2", 0.3, 0.06,
     [](Buffer& b, Noise& n) { CardNoise(b, n, 0, 0.19, 1300, 3000, 1.0, 1.0, 0.04, 0.1); }},
    {"FlippingCard1", 0.25, 0.06,
     [](Buffer& b, Noise& n) {
       CardNoise(b, n, 0, 0.018, 4200, 3000, 2.0, 1.0, 0.0008);
       CardNoise(b, n, 0.03, 0.03, 2400, 1600, 1.5, 0.6, 0.001);
       Thump(b, 0.03, 210, 0.2, 0.02);
     }},
    {"FlippingCard2", 0.25, 0.06,
     [](Buffer& b, Noise& n) {
       CardNoise(b, n, 0, 0.022, 3600, 2600, 2.0, 1.0, 0.0008);
       CardNoise(b, n, 0.04, 0.035, 2100, 1400, 1.5, 0.55, 0.001);
       Thump(b, 0.04, 180, 0.2, 0.02);
     }},
};

}  // namespace

void WriteEffects(const std::filesystem::path& assetDir) {
  uint64_t seed = 1;
  for (const Effect& e : EFFECTS) {
    Buffer b(e.seconds + 0.6);
    Noise noise(seed++);
    e.draw(b, noise);
    if (e.reverb > 0) Reverb(b, e.reverb, 0.35, 0.5);
    ToMono(b);
    Trim(b, -48, 0.03);
    RemoveDc(b);
    // every effect is matched to one loudness; the peak stays well under full scale
    MatchLoudness(b, -20.0, -3.0);
    FadeEnds(b, 0.0008, 0.02);
    WriteWav(b, assetDir / "Audio/SFX" / (std::string(e.name) + ".wav"), false);
  }
}

}  // namespace synth
