#pragma once
#include <string>

#include "engine/core/Component.h"

// The options' sound handlers, listeners of the music and effects switches. Shown, it also
// brings the sound manager in line with what the switches show (a switch reads an absent
// setting as on, the sound manager reads absent music as off).
class UISfxMusicSettings : public Component {
 public:
  static constexpr const char* kMusicKey = "MusicOn";
  static constexpr const char* kSfxKey = "SfxOn";

  void ToggleMusic(const std::string& caller, bool on);
  void ToggleSfx(const std::string& caller, bool on);

 protected:
  // Shown and hidden: the store reaches its file.
  void OnEnable() override;
  void OnDisable() override;
  // The frame it was shown, once the switches have stored their states.
  void LateUpdate() override;

 private:
  bool pendingSync_ = false;
};
