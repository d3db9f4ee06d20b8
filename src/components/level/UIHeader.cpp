#include "components/level/UIHeader.h"

#include "components/level/UITimer.h"
#include "engine/ui/Text.h"

void UIHeader::Start() {
  _wasMusic = !music;
  _wasSfx = !sfx;
  if (LevelScore) LevelScore->text.clear();
  if (TimeFrame) TimeFrame->gameObject().SetActive(false);
}

void UIHeader::SetLevelName(const std::string& name) {
  if (LevelName) LevelName->text = name;
}

// The countdown stays where it is: a fly level's clock is read while the next place comes.
void UIHeader::UpdateScore(const std::string& scoreText) {
  if (LevelScore) LevelScore->text = scoreText;
}

void UIHeader::UpdateTimer(float time) {
  if (!LevelScore || !TimeFrame) return;
  TimeFrame->UpdateTime(time);
  TimeFrame->gameObject().SetActive(true);
}
