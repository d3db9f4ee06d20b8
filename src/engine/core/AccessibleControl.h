#pragma once
#include <cstdint>
#include <string>

// Whether a control is a switch, and which way it stands.
enum class AccessibleToggle { None, Off, On };

// One control as assistive technology is told of it (the browser mirrors each as a real,
// visually hidden button, in the same order as the keyboard reaches them).
struct AccessibleControl {
  uint32_t id = 0;
  std::string name;
  AccessibleToggle toggle = AccessibleToggle::None;
  bool focused = false;
  bool operator==(const AccessibleControl& o) const {
    return id == o.id && name == o.name && toggle == o.toggle && focused == o.focused;
  }
};
