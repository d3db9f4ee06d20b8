#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Animator;

// An on/off switch: its animator shows the state (triggers "On" and "Off"), a tap toggles
// it. With a preference key (two characters or more) the state is a boolean of the
// file-backed store, read each time the switch is shown (absentIsOn when absent) and written
// on every change. Its button tells a screen reader the state.
class UIOnOff : public Component {
 public:
  Animator* animator = nullptr;
  std::string selectedOnTrigger = "On";
  std::string selectedOffTrigger = "Off";
  std::string preferenceKey;
  // The state of a key never stored (the sound switches start on, the newer settings off).
  bool absentIsOn = true;
  // A tap: the switch object's name and the new state.
  Event<std::string, bool> toggleSwitchAction;

  bool isOn() const { return isOn_; }
  void Toggle();
  // Sets the state and shows it (stores nothing).
  void SetOn(bool value);
  // Shows the state and stores it under the key.
  void UpdateState();
  bool UsesPreference() const { return preferenceKey.size() >= 2; }

 protected:
  // Each show: the animator of its own object, and the stored state when keyed.
  void OnEnable() override;
  // Each hide: the store reaches its file (only a keyed switch wrote to it).
  void OnDisable() override;

 private:
  void ShowState();

  bool isOn_ = false;
};
