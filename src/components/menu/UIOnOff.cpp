#include "components/menu/UIOnOff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/FilePrefs.h"

void UIOnOff::OnEnable() {
  animator = GetComponent<Animator>();
  if (UsesPreference()) {
    IsOn = FilePrefs::Instance().GetBool(PreferenceKey, true);
    updateState();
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
  if (animator) animator->SetTrigger(IsOn ? SelectedOnTrigger : SelectedOffTrigger);
}

void UIOnOff::updateState() {
  ShowState();
  if (UsesPreference()) FilePrefs::Instance().SetBool(PreferenceKey, IsOn);
}

void UIOnOff::SetOn(bool value) {
  IsOn = value;
  ShowState();
}

void UIOnOff::Toggle() {
  IsOn = !IsOn;
  updateState();
  ToggleSwichAction.Invoke(gameObject().name, IsOn);
}
