#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Bounce on a unit change, t in 0..1: four falling arcs, each lower than the last.
float BounceOut(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

float ElasticIn(float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = period / 4;
  t -= 1;
  return -(std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

float ElasticOut(float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// Progress of a unit change; the caller scales it to start..end.
float Unit(EaseType ease, float t) {
  switch (ease) {
    case EaseType::easeInQuad:
      return t * t;
    case EaseType::easeOutQuad:
      return -t * (t - 2);
    case EaseType::easeInOutQuad:
      if (t < 0.5f) return 2 * t * t;
      t = 2 * t - 1;
      return -0.5f * (t * (t - 2) - 1);
    case EaseType::easeInCubic:
      return t * t * t;
    case EaseType::easeOutCubic:
      t -= 1;
      return t * t * t + 1;
    case EaseType::easeInOutCubic:
      if (t < 0.5f) return 4 * t * t * t;
      t = 2 * t - 2;
      return 0.5f * (t * t * t + 2);
    case EaseType::easeInQuart:
      return t * t * t * t;
    case EaseType::easeOutQuart:
      t -= 1;
      return -(t * t * t * t - 1);
    case EaseType::easeInOutQuart:
      if (t < 0.5f) return 8 * t * t * t * t;
      t = 2 * t - 2;
      return -0.5f * (t * t * t * t - 2);
    case EaseType::easeInQuint:
      return t * t * t * t * t;
    case EaseType::easeOutQuint:
      t -= 1;
      return t * t * t * t * t + 1;
    case EaseType::easeInOutQuint:
      if (t < 0.5f) return 16 * t * t * t * t * t;
      t = 2 * t - 2;
      return 0.5f * (t * t * t * t * t + 2);
    case EaseType::easeInSine:
      return 1 - std::cos(t * kPi / 2);
    case EaseType::easeOutSine:
      return std::sin(t * kPi / 2);
    case EaseType::easeInOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case EaseType::easeInExpo:
      return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
    case EaseType::easeOutExpo:
      return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case EaseType::easeInOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    case EaseType::easeInCirc:
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case EaseType::easeOutCirc:
      t -= 1;
      return std::sqrt(std::max(0.0f, 1 - t * t));
    case EaseType::easeInOutCirc:
      if (t < 0.5f) return -0.5f * (std::sqrt(std::max(0.0f, 1 - 4 * t * t)) - 1);
      t = 2 * t - 2;
      return 0.5f * (std::sqrt(std::max(0.0f, 1 - t * t)) + 1);
    case EaseType::linear:
      return t;
    case EaseType::spring:
      // A wobble that settles on the end: a sine of rising frequency under a fading envelope.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
             (1 + 1.2f * (1 - t));
    case EaseType::easeInBounce:
      return 1 - BounceOut(1 - t);
    case EaseType::easeOutBounce:
      return BounceOut(t);
    case EaseType::easeInOutBounce:
      if (t < 0.5f) return (1 - BounceOut(1 - 2 * t)) * 0.5f;
      return BounceOut(2 * t - 1) * 0.5f + 0.5f;
    case EaseType::easeInBack: {
      const float s = kBackOvershoot;
      return t * t * ((s + 1) * t - s);
    }
    case EaseType::easeOutBack: {
      const float s = kBackOvershoot;
      t -= 1;
      return t * t * ((s + 1) * t + s) + 1;
    }
    case EaseType::easeInOutBack: {
      const float s = kBackOvershoot * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    case EaseType::easeInElastic:
      return ElasticIn(t, 0.3f);
    case EaseType::easeOutElastic:
      return ElasticOut(t, 0.3f);
    case EaseType::easeInOutElastic:
      // The in half and the out half of a slower swing, each squeezed into half the time.
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      {
        constexpr float p = 0.45f;
        const float s = p / 4;
        const float u = 2 * t - 1;
        if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
        return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / p) + 1;
      }
    case EaseType::punch:
      return Ease::Punch(1, t);
  }
  return t;
}
}  // namespace

float Ease::Punch(float amplitude, float t) {
  if (t <= 0 || t >= 1) return 0;
  constexpr float period = 0.3f;
  return amplitude * std::pow(2.0f, -10 * t) * std::sin(t * (2 * kPi) / period);
}

float Ease::Evaluate(EaseType ease, float start, float end, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return start + (end - start) * Unit(ease, t);
}
