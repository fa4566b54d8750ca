// Easing curves of the tween engine: a table of plain functions from linear
// progress t in [0, 1] to eased progress (0 at 0, 1 at 1; the back curves
// overshoot). Ease::Unset stands for the engine's default ease.
#pragma once

namespace engine {

enum class Ease {
  Unset,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Count
};

using EaseFunction = float (*)(float t);

// The curve of an ease; Unset and out-of-range values give Linear (the engine
// resolves Unset to its default before asking).
EaseFunction EaseCurve(Ease ease);
inline float EaseValue(Ease ease, float t) { return EaseCurve(ease)(t); }

}  // namespace engine
