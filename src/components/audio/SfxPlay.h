#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// The clips of one scene's effects, played through the live sound manager (nothing without
// one). Buttons and the level play controller call it.
class SfxPlay : public Component {
 public:
  std::shared_ptr<const AudioClip> sfx;
  std::shared_ptr<const AudioClip> sfxPositive;
  std::shared_ptr<const AudioClip> sfxNegative;
  std::shared_ptr<const AudioClip> sfxUIMenu;
  std::shared_ptr<const AudioClip> sfxUIBack;
  std::vector<std::shared_ptr<const AudioClip>> sfxWin;

  void PlaySfx();
  void PlaySfxPosOrNeg(bool positive);
  void PlaySfxWin();
  void PlayUIMenu();
  void PlayUIBack();

 private:
  void Play(const std::shared_ptr<const AudioClip>& clip);
};
