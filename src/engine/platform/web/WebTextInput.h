#pragma once
#include <string>
#include <string_view>

#include "engine/platform/web/WebInput.h"

// Typing on a phone: a real input element of the page, visually hidden, has the focus while a
// text field of the game has it, so the phone's on-screen keyboard comes up (for any field the
// game shows: edit mode's names, a level where the player types). Its text and the field's
// are kept the same both ways: the player's edits of the input (typed, deleted, corrected,
// composed) reach the field as the typing it takes, and the field's text (set or cut by the
// game) is put back into the input. Dutch, no autocorrection or spell checking. While the
// input has the focus the keys that edit text are the input's; Enter and Escape stay the
// game's.
class WebTextInput {
 public:
  explicit WebTextInput(WebInput& input);
  ~WebTextInput();
  WebTextInput(const WebTextInput&) = delete;
  WebTextInput& operator=(const WebTextInput&) = delete;

  // A text field took or lost the typing focus.
  void SetActive(bool active);
  // The field's text now.
  void Show(std::string_view text);
  bool active() const { return active_; }

  // From the page: the input's text after the player's edit.
  void Edited(const std::string& value);

 private:
  WebInput& input_;
  bool active_ = false;
  std::string shown_;  // what the input holds as far as the game knows
};
