#include "components/menu/UIOnOff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/FilePrefs.h"

void UIOnOff::OnEnable() {
  animator = GetComponent<Animator>();
  if (UsesPreference()) {
    isOn_ = FilePrefs::Instance().GetBool(preferenceKey, true);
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
