#include "components/map/FadeAlpha.h"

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
  InFade = true;
  FadeInOrOut = fadeIn;
  _start_fade_time = time().time + delay;
  _duration_of_fade = duration;
}

void FadeAlpha::SetAlpha(float alpha) {
  if (UI::Text* t = text.get()) t->color.a = alpha;
}

void FadeAlpha::Update() {
  const float now = time().time;
  if (InFade) {
    // Frames on demand: every frame of the fade, the first one when the delay is over.
    if (now <= _start_fade_time) {
      engine().RequestFrameIn(_start_fade_time - now);
    } else {
      engine().RequestFrame();
    }
  }
  if (!InFade || now <= _start_fade_time) return;
  if (now > _start_fade_time + _duration_of_fade) {
    InFade = false;
    SetAlpha(FadeInOrOut ? 1.0f : 0.0f);
    return;
  }
  const float t = (now - _start_fade_time) / _duration_of_fade;
  SetAlpha(FadeInOrOut ? t : 1 - t);
}
