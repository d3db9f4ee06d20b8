#include "components/level/UIPace.h"

#include <algorithm>
#include <cmath>

#include "components/quiz/QuestionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelDef.h"

float UIPace::Budget() const {
  const QuestionManager* quiz = questionManager;
  if (!quiz || !quiz->mLevelDef || !quiz->GetQuestionnaire()) return 0;
  return quiz->mLevelDef->mExpectedTimeToComplete *
         static_cast<float>(quiz->GetQuestionnaire()->getQuestionsAmount());
}

std::string UIPace::ClockLine(float seconds, float budget) {
  return LevelDef::ClockText(QuestionManager::WholeSeconds(seconds)) + " / " +
         LevelDef::ClockText(QuestionManager::WholeSeconds(budget));
}

void UIPace::Update() {
  const QuestionManager* quiz = questionManager;
  const LevelDef* level = quiz ? quiz->mLevelDef : nullptr;
  const bool paced = level && (level->mQuestionType == QuestionType::AANWIJZEN ||
                               level->mQuestionType == QuestionType::MEERKEUZE);
  const bool running = quiz && quiz->mStatus != QuestionStatus::NONE &&
                       quiz->mStatus != QuestionStatus::WAIT_FIRST_TOUCH &&
                       quiz->mStatus != QuestionStatus::START;
  const bool show = paced && running && quiz->isActiveAndEnabled();
  if (content && content->activeSelf() != show) content->SetActive(show);
  if (!show) return;

  const float budget = Budget();
  const float seconds = quiz->GetAnswerTimeSoFar();
  // Frames on demand: the clock shows whole seconds; a frame at the next half second is
  // soon enough for it, whichever way it rounds.
  engine().RequestFrameIn(0.5f - std::fmod(std::max(0.0f, seconds), 0.5f));
  if (clock) clock->text = ClockLine(seconds, budget);
  const float share =
      budget > 0 ? std::clamp(QuestionManager::WholeSeconds(seconds) / budget, 0.0f, 1.0f) : 1.0f;
  if (barFill) {
    barFill->anchorMax.x = share;
    barFill->sizeDelta.x = 0;
  }
  if (barImage) {
    const float whole = QuestionManager::WholeSeconds(seconds);
    barImage->color = whole > budget ? outOfTime : whole >= budget * 0.8f ? nearlyOut : inTime;
  }
}
