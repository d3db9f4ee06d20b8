#pragma once
#include <array>
#include <string_view>

#include "engine/core/EnumText.h"

// The tween curves. Numbers are binding: scenes may pass an ease by its number
// (easeOutElastic is 30).
enum class EaseType : int {
  easeInQuad = 0,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,
};

template <>
struct EnumNames<EaseType> {
  static constexpr std::array<std::string_view, 33> names{
      "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
      "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
      "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
      "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
      "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
      "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
      "easeOutElastic",  "easeInOutElastic", "punch"};
};

namespace Ease {
// The curve's value between start and end at progress t (0..1, clamped). Overshooting
// curves (back, elastic, spring) leave the range on the way; punch swings around start
// and comes back to it.
float Evaluate(EaseType ease, float start, float end, float t);

// A decaying swing of `amplitude` around 0 over t in 0..1; 0 at both ends.
float Punch(float amplitude, float t);
}  // namespace Ease
