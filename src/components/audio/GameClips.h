#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's sounds, each synthesised when it first plays: short feedback and interface effects,
// three level-win fanfares and a calm music loop. All kept soft, well below full scale.
struct GameClips {
  std::shared_ptr<const AudioClip> positive;           // a bright rising two-note chime
  std::shared_ptr<const AudioClip> negative;           // a soft low buzz
  std::shared_ptr<const AudioClip> menuClick;          // a short tick
  std::shared_ptr<const AudioClip> back;               // two quick falling notes
  std::vector<std::shared_ptr<const AudioClip>> wins;  // three short fanfares
  std::shared_ptr<const AudioClip> music;              // loops without a seam

  static GameClips Make();
  // Made on first use and kept for the whole run; the clips never change.
  static const GameClips& Shared();
};
