#include "components/audio/SfxPlay.h"

#include "components/audio/SoundManager.h"

void SfxPlay::Play(const std::shared_ptr<const AudioClip>& clip) {
  if (SoundManager* manager = SoundManager::Instance(engine())) manager->PlaySingle(clip);
}

void SfxPlay::PlaySfx() { Play(sfx); }
void SfxPlay::PlaySfxPosOrNeg(bool positive) { Play(positive ? sfxPositive : sfxNegative); }
void SfxPlay::PlayUIMenu() { Play(sfxUIMenu); }
void SfxPlay::PlayUIBack() { Play(sfxUIBack); }

void SfxPlay::PlaySfxWin() {
  if (SoundManager* manager = SoundManager::Instance(engine())) manager->RandomizeSfx(sfxWin);
}
