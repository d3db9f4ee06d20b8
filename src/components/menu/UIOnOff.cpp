#include "components/menu/UIOnOff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/FilePrefs.h"

void UIOnOff::OnEnable() {
  animator = GetComponent<Animator>();
  if (UsesPreference()) {
    isOn = FilePrefs::Instance().GetBool(preferenceKey, true);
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
