#include "components/quiz/UIMainAndSub.h"

#include "components/motion/FadeAlpha.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/Text.h"

namespace {
FadeAlpha* FadeOf(UI::Text* text) { return text ? text->GetComponent<FadeAlpha>() : nullptr; }
}  // namespace

void UIMainAndSub::Start() {
  MainFade();
  SubFade();
}

// The quiz may use the panel before the panel's first frame.
FadeAlpha* UIMainAndSub::MainFade() {
  if (!mainTextFade) mainTextFade = FadeOf(mainText);
  return mainTextFade;
}

FadeAlpha* UIMainAndSub::SubFade() {
  if (!subTextFade) subTextFade = FadeOf(subText);
  return subTextFade;
}

void UIMainAndSub::LateUpdate() {
  if (subSign && subText && subSign->color.a != subText->color.a) subSign->color.a = subText->color.a;
}

void UIMainAndSub::ClearTexts() {
  if (mainText) mainText->text.clear();
  if (subText) subText->text.clear();
  if (subSign) subSign->text.clear();
}

void UIMainAndSub::SetMainText(const std::string& text) {
  if (!mainText) return;
  mainText->text = text;
  if (announce) Announcer::Say(engine(), text);
  // A finished fade-out leaves the line at alpha 0: a title set afterwards would be unseen.
  const FadeAlpha* fade = MainFade();
  if (!fade || !fade->inFade) mainText->color.a = 1;
}

void UIMainAndSub::SetMainText(const char* text) {
  if (text) SetMainText(std::string(text));
}

void UIMainAndSub::SetMainTextFadeIn(const std::string& text, float time, float delay) {
  SetMainText(text);
  if (FadeAlpha* fade = MainFade()) {
    if (mainText) mainText->color.a = 0;
    fade->StartFadeIn(time, delay);
  }
}

bool UIMainAndSub::MainTextFadingIn() const {
  const FadeAlpha* fade = mainTextFade ? mainTextFade : FadeOf(mainText);
  return fade && fade->inFade && fade->fadeInOrOut;
}

void UIMainAndSub::MainTextFadeOut(float time, float delay) {
  if (FadeAlpha* fade = MainFade()) fade->StartFadeOut(time, delay);
}

void UIMainAndSub::SetSubText(const std::string& text, Color color, Sign sign) {
  if (!subText) return;
  subText->text = text;
  subText->color = color;
  ++subTextSets_;
  if (subSign) {
    subSign->text = sign == Sign::Right ? kRightSign : sign == Sign::Wrong ? kWrongSign : "";
    subSign->color = color;
  }
  if (announce) Announcer::Say(engine(), text);
}

void UIMainAndSub::SetSubText(const char* text, Color color) {
  if (text) SetSubText(std::string(text), color);
}

void UIMainAndSub::SetSubTextAndFadeOut(const std::string& text, Color color, float time, float delay,
                                        Sign sign) {
  SetSubText(text, color, sign);
  if (FadeAlpha* fade = SubFade()) fade->StartFadeOut(time, delay);
}
