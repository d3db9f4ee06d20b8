#include "components/menu/UIOnOff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Button.h"

void UIOnOff::OnEnable() {
  animator = GetComponent<Animator>();
  if (UsesPreference()) {
    isOn = FilePrefs::Instance().GetBool(preferenceKey, absentIsOn);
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
    button->toggle = isOn ? UI::Button::Toggle::On : UI::Button::Toggle::Off;
  if (!animator) animator = GetComponent<Animator>();
  if (animator) animator->SetTrigger(isOn ? selectedOnTrigger : selectedOffTrigger);
}

void UIOnOff::UpdateState() {
  ShowState();
  if (UsesPreference()) FilePrefs::Instance().SetBool(preferenceKey, isOn);
}

void UIOnOff::SetOn(bool value) {
  isOn = value;
  ShowState();
}

void UIOnOff::Toggle() {
  isOn = !isOn;
  UpdateState();
  toggleSwitchAction.Invoke(gameObject().name, isOn);
}
