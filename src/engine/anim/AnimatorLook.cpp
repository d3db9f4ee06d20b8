#include "engine/anim/AnimatorLook.h"

#include <algorithm>
#include <cmath>

AnimatorLook AnimatorLook::At(float seconds) const {
  AnimatorLook out = *this;
  if (pulseAmount != 0 && pulsePeriod > 0) {
    constexpr float kTwoPi = 6.2831853f;
    out.scale = scale * (1 + pulseAmount * std::sin(kTwoPi * seconds / pulsePeriod));
  }
  out.pulseAmount = 0;
  out.pulsePeriod = 0;
  return out;
}

AnimatorLook AnimatorLook::Lerp(const AnimatorLook& a, const AnimatorLook& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  AnimatorLook out = b;
  out.tint = {mix(a.tint.r, b.tint.r), mix(a.tint.g, b.tint.g), mix(a.tint.b, b.tint.b),
              mix(a.tint.a, b.tint.a)};
  out.scale = mix(a.scale, b.scale);
  out.alpha = mix(a.alpha, b.alpha);
  return out;
}
