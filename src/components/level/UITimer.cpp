#include "components/level/UITimer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

void UITimer::Start() {
  if (redFrame) animator = redFrame->GetComponent<Animator>();
}

void UITimer::UpdateTime(float time) {
  timeLeft = time;
  if (timerLabel) timerLabel->text = Text::FromFloat(timeLeft);
  if (redFrame) redFrame->SetActive(true);
}

void UITimer::Update() {
  if (!animator) return;
  if (timeLeft < timeLeftWas - 0.5f || timeLeft > timeLeftWas + 0.5f) {
    animator->SetFloat("interval", timeLeft);
    timeLeftWas = timeLeft;
  }
}
