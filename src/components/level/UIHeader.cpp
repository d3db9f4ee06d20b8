#include "components/level/UIHeader.h"

#include "components/level/UITimer.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/Text.h"

void UIHeader::Start() {
  wasMusic = !music;
  wasSfx = !sfx;
  if (levelScore) levelScore->text.clear();
  if (timeFrame) timeFrame->gameObject().SetActive(false);
}

void UIHeader::SetLevelName(const std::string& name) {
  if (levelName) levelName->text = name;
}

// The countdown stays where it is: a fly level's clock is read while the next place comes.
void UIHeader::UpdateScore(const std::string& scoreText) {
  if (!levelScore) return;
  levelScore->text = scoreText;
  // "3/10" read out as words.
  std::string said = scoreText;
  if (const size_t slash = said.find('/'); slash != std::string::npos) said.replace(slash, 1, " van ");
  Announcer::Say(engine(), "Score: " + said + ".");
}

void UIHeader::UpdateTimer(float time) {
  if (!levelScore || !timeFrame) return;
  timeFrame->UpdateTime(time);
  timeFrame->gameObject().SetActive(true);
}
