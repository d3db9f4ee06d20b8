#include "components/level/UIFinished.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelDef.h"

void UIFinished::SetLevel(LevelDef* levelDef) {
  if (!levelDef) return;
  SetStars(levelDef->EarnStars());
  if (mainText) mainText->text = levelDef->GetResultTitle();
  if (subText) subText->text = levelDef->GetResultMessage();
  if (subText2) subText2->text = levelDef->GetResultTime();
  const bool fly = levelDef->questionType == QuestionType::VLIEGEN;
  const int32_t stars = levelDef->ComputedStars();
  std::string said = levelDef->GetResultTitle() + ". ";
  if (stars >= 0) said += stars == 1 ? std::string("1 ster. ") : std::to_string(stars) + " sterren. ";
  said += levelDef->GetResultMessage() + " " + levelDef->GetResultTime();
  Announcer::Say(engine(), said);
  if (buttonHighscore) buttonHighscore->SetActive(fly);
  if (buttonProgress) buttonProgress->SetActive(!fly);
}

void UIFinished::SetStars(int32_t amount) {
  if (stars.size() < 3) return;
  switch (amount) {
    case 0:
      HideStar(0);
      HideStar(1);
      HideStar(2);
      break;
    case 1:
      Invoke(&UIFinished::ActivateStar0, 0.6f);
      HideStar(1);
      HideStar(2);
      break;
    case 2:
      Invoke(&UIFinished::ActivateStar0, 0.8f);
      Invoke(&UIFinished::ActivateStar1, 1.0f);
      HideStar(2);
      break;
    case 3:
      Invoke(&UIFinished::ActivateStar0, 0.6f);
      Invoke(&UIFinished::ActivateStar1, 0.8f);
      Invoke(&UIFinished::ActivateStar2, 1.0f);
      break;
    default:
      break;
  }
}

void UIFinished::ActivateStar(size_t index) {
  if (index >= stars.size() || !stars[index]) return;
  stars[index]->SetActive(true);
  if (auto* animator = stars[index]->GetComponent<Animator>()) animator->SetTrigger("start");
}

void UIFinished::HideStar(size_t index) {
  if (index < stars.size() && stars[index]) stars[index]->SetActive(false);
}
