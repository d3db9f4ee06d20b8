#include "components/level/UITimer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

void UITimer::Start() {
  if (RedFrame) animator = RedFrame->GetComponent<Animator>();
}

void UITimer::UpdateTime(float time) {
  TimeLeft = time;
  if (TimerLabel) TimerLabel->text = Text::FromFloat(TimeLeft);
  if (RedFrame) RedFrame->SetActive(true);
}

void UITimer::Update() {
  if (!animator) return;
  if (TimeLeft < _timeLeftWas - 0.5f || TimeLeft > _timeLeftWas + 0.5f) {
    animator->SetFloat("interval", TimeLeft);
    _timeLeftWas = TimeLeft;
  }
}
