#include "components/level/UIFinished.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/Text.h"
#include "rules/level/PlayResult.h"

void UIFinished::Show(const PlayResult& result) {
  const int32_t earned = result.Stars();
  SetStars(earned);
  if (mainText) mainText->text = result.Title();
  if (subText) subText->text = result.Message();
  if (subText2) subText2->text = result.TimeLine();
  const bool fly = result.IsFlyLevel();
  std::string said = result.Title() + ". ";
  if (earned >= 0) said += earned == 1 ? std::string("1 ster. ") : std::to_string(earned) + " sterren. ";
  said += result.Message() + " " + result.TimeLine();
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
