/*
 * Easing curves as plain functions from progress t to eased progress, with EaseCurve picking one
 * by its Ease value. Over t from 0 to 1 they run from 0 to 1, though the Back curves leave that
 * range on the way. The InOut forms use one formula below 0.5 and another from there on, and the
 * two meet at 0.5. Callers are expected to pass t within 0 to 1, as most curves do not clamp it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// About 2.595, used only by InOutBack.
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) { return t; }

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1.0f) * 0.5f; }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float InOutQuad(float t) {
  // Falls from 1 to 0 over the second half, mirroring the first: t = 0.25 gives 0.125, and t =
  // 0.75 gives u = 0.5 and 0.875.
  const float u = -2.0f * t + 2.0f;
  return t < 0.5f ? 2.0f * t * t : 1.0f - u * u * 0.5f;
}

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}
float InOutCubic(float t) {
  const float u = -2.0f * t + 2.0f;
  return t < 0.5f ? 4.0f * t * t * t : 1.0f - u * u * u * 0.5f;
}

float InQuart(float t) { return t * t * t * t; }
float OutQuart(float t) {
  // Already squared, so u * u below is the fourth power.
  const float u = (1.0f - t) * (1.0f - t);
  return 1.0f - u * u;
}
float InOutQuart(float t) {
  const float u = (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f);
  return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - u * u * 0.5f;
}

float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u * u * u;
}
float InOutQuint(float t) {
  const float u = -2.0f * t + 2.0f;
  return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - u * u * u * u * u * 0.5f;
}

// The formula alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0;
// OutExpo pins its end likewise.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
}

// The max keeps a t slightly outside 0 to 1 from giving the square root a negative number, which
// would yield NaN.
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }
float InOutCirc(float t) {
  return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) * 0.5f
                  : (std::sqrt(std::max(0.0f, 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f))) + 1.0f) * 0.5f;
}

// Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088. Users of the result must
// accept values outside 0 to 1.
float InBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
float OutBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  // a runs from 0 to 1 over the first half and b from -1 to 0 over the second; at t = 0.5 both
  // formulas give 0.5.
  const float a = 2.0f * t;
  const float b = 2.0f * t - 2.0f;
  return t < 0.5f ? (a * a * ((kBackInOut + 1.0f) * a - kBackInOut)) * 0.5f
                  : (b * b * ((kBackInOut + 1.0f) * b + kBackInOut) + 2.0f) * 0.5f;
}

// Four parabolas that meet at height 1. At t = 1/d the first gives n / (d * d) = 1; the second,
// shifted by 1.5/d, gives 0.25 + 0.75 = 1. The later low points, 0.9375 and 0.984375, make each
// bounce shallower, so a change to one constant breaks a join.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
  // Each half runs a whole bounce at double speed and half height.
  return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
}

// Indexed by Ease; the first entry stands for Unset.
constexpr std::array<EaseFunction, static_cast<std::size_t>(Ease::Count)> kCurves{
    Linear,
    Linear,
    InSine,  OutSine,  InOutSine,
    InQuad,  OutQuad,  InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo,  OutExpo,  InOutExpo,
    InCirc,  OutCirc,  InOutCirc,
    InBack,  OutBack,  InOutBack,
    InBounce, OutBounce, InOutBounce,
};

}  // namespace

// A value beyond the table, Ease::Count included, gets Linear. A new Ease value needs its curve at
// the same position in kCurves; an entry missing at the end would be a null pointer.
EaseFunction EaseCurve(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kCurves.size() ? kCurves[index] : Linear;
}

}  // namespace engine
