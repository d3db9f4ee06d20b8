#include "components/menu/UIOnOff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Button.h"

void UIOnOff::OnEnable() {
  animator = GetComponent<Animator>();
  if (UsesPreference()) {
    isOn_ = FilePrefs::Instance().GetBool(preferenceKey, absentIsOn);
    UpdateState();
  } else {
    // A pooled line shown again must not keep the look of the question it showed before.
    ShowState();
  }
}

void UIOnOff::OnDisable() {
  if (UsesPreference()) FilePrefs::Instance().Flush();
}

void UIOnOff::ShowState() {
  if (auto* button = GetComponent<UI::Button>())
    button->toggle = isOn_ ? UI::Button::Toggle::On : UI::Button::Toggle::Off;
  if (!animator) animator = GetComponent<Animator>();
  if (animator) animator->SetTrigger(isOn_ ? selectedOnTrigger : selectedOffTrigger);
}

void UIOnOff::UpdateState() {
  ShowState();
  if (UsesPreference()) FilePrefs::Instance().SetBool(preferenceKey, isOn_);
}

void UIOnOff::SetOn(bool value) {
  isOn_ = value;
  ShowState();
}

void UIOnOff::Toggle() {
  isOn_ = !isOn_;
  UpdateState();
  toggleSwitchAction.Invoke(gameObject().name, isOn_);
}
