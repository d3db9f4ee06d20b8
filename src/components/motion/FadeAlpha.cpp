#include "components/motion/FadeAlpha.h"

#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/ui/Text.h"

void FadeAlpha::Start() {
  if (!text) {
    if (auto* t = GetComponent<UI::Text>()) text = t->ref<UI::Text>();
  }
}

void FadeAlpha::StartFadeIn(float time, float delay) { Begin(true, time, delay); }
void FadeAlpha::StartFadeOut(float time, float delay) { Begin(false, time, delay); }

void FadeAlpha::Begin(bool fadeIn, float duration, float delay) {
  inFade = true;
  fadeInOrOut = fadeIn;
  startFadeTime = time().time + delay;
  durationOfFade = duration;
}

void FadeAlpha::SetAlpha(float alpha) {
  if (UI::Text* t = text.get()) t->color.a = alpha;
}

void FadeAlpha::Update() {
  const float now = time().time;
  if (inFade) {
    // Frames on demand: every frame of the fade, the first one when the delay is over.
    if (now <= startFadeTime) {
      engine().RequestFrameIn(startFadeTime - now);
    } else {
      engine().RequestFrame();
    }
  }
  if (!inFade || now <= startFadeTime) return;
  if (now > startFadeTime + durationOfFade) {
    inFade = false;
    SetAlpha(fadeInOrOut ? 1.0f : 0.0f);
    return;
  }
  const float t = (now - startFadeTime) / durationOfFade;
  SetAlpha(fadeInOrOut ? t : 1 - t);
}
