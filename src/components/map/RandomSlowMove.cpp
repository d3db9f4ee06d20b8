#include "components/map/RandomSlowMove.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"

namespace {
float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }
float Nearest(float v) { return static_cast<float>(Text::RoundHalfEven(v)); }

// The pause and the random orientation the two movers share.
void RandomizePauseAndFlips(Transform& transform, float now, float waitTimeRandom, bool flipH, bool flipV,
                            float& waitTime) {
  waitTime = now + Random::value() * waitTimeRandom;
  Vector3& scale = transform.localScale;
  if (flipH) scale.x = std::fabs(scale.x) * SignOf(Random::value() - 0.5f);
  if (flipV) scale.y = std::fabs(scale.y) * SignOf(Random::value() - 0.5f);
}
// Frames on demand: the whole way across, and the frame its pause ends.
void KeepMoving(Engine& engine, float now, float waitTime) {
  if (now < waitTime) {
    engine.RequestFrameIn(waitTime - now);
  } else {
    engine.RequestFrame();
  }
}

}  // namespace

void RandomSlowMove::Randomize() {
  speed = speedStart + Random::value() * Nearest(speedRandom * 20) / 20;
  RandomizePauseAndFlips(transform(), time().time, waitTimeRandom, flipHorizontalRandom, flipVerticalRandom,
                         waitTime);
}

void RandomSlowMove::Start() {
  rectTransform = gameObject().rectTransform();
  Randomize();
  waitTime = 0;
}

void RandomSlowMove::Update() {
  if (moving && rectTransform) KeepMoving(engine(), time().time, waitTime);
  if (!moving || !rectTransform || time().time < waitTime) return;
  float x = rectTransform->anchoredPosition.x + SignOf(direction) * speed * time().deltaTime;
  const float half = rectTransform->rect().width * std::fabs(transform().localScale.x) * 0.5f;
  if (x < -borderHorizontal - half) {
    Randomize();
    x = half + borderHorizontal;
  }
  if (x > half + borderHorizontal) {
    Randomize();
    x = -borderHorizontal - half;
  }
  rectTransform->anchoredPosition.x = x;
}

void RandomSlowMoveTrans::Randomize() {
  speed = speedStart - 1.2f * Nearest(Random::value() * speedRandom * 100) / 100;
  RandomizePauseAndFlips(transform(), time().time, waitTimeRandom, flipHorizontalRandom, flipVerticalRandom,
                         waitTime);
}

void RandomSlowMoveTrans::Start() {
  Randomize();
  waitTime = 0;
}

void RandomSlowMoveTrans::Update() {
  if (moving) KeepMoving(engine(), time().time, waitTime);
  if (!moving || time().time < waitTime) return;
  Vector3& position = transform().localPosition;
  float x = position.x - time().deltaTime * std::fabs(speed / 3);
  if (x < -borderHorizontal) {
    Randomize();
    x = borderHorizontal;
  }
  if (x > borderHorizontal) {
    Randomize();
    x = -borderHorizontal;
  }
  position.x = x;
}
