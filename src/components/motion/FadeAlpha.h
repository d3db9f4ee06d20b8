#pragma once
#include "engine/core/Component.h"

namespace UI {
class Text;
}

// Fades the UI text of its object in or out over game time.
class FadeAlpha : public Component {
 public:
  bool inFade = false;
  bool fadeInOrOut = false;  // true fades in
  float startFadeTime = 0;
  float durationOfFade = 0;
  Ref<UI::Text> text;

  // A fade of `time` seconds that begins `delay` seconds from now; replaces one in progress.
  void StartFadeIn(float time, float delay);
  void StartFadeOut(float time, float delay);

 protected:
  // First frame: the text of this object.
  void Start() override;
  // Every frame while fading: the text's alpha.
  void Update() override;

 private:
  void Begin(bool fadeIn, float time, float delay);
  void SetAlpha(float alpha);
};
