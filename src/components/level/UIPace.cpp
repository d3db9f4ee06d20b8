#include "components/level/UIPace.h"

#include <algorithm>
#include <cmath>

#include "components/quiz/QuestionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/PlayResult.h"

float UIPace::Budget() const {
  const QuestionManager* quiz = questionManager;
  if (!quiz || !quiz->level() || !quiz->GetQuestionnaire()) return 0;
  return quiz->level()->starsTime * static_cast<float>(quiz->GetQuestionnaire()->GetQuestionsAmount());
}

std::string UIPace::ClockLine(float seconds, float budget) {
  return PlayResult::ClockText(PlayResult::WholeSeconds(seconds)) + " / " +
         PlayResult::ClockText(PlayResult::WholeSeconds(budget));
}

void UIPace::Update() {
  const QuestionManager* quiz = questionManager;
  const LevelEntry* level = quiz ? quiz->level() : nullptr;
  const bool paced =
      level && quiz->play() && !quiz->play()->untimed() &&
      (level->questionType == QuestionType::AANWIJZEN || level->questionType == QuestionType::MEERKEUZE);
  const bool running = quiz && quiz->status() != QuestionStatus::NONE &&
                       quiz->status() != QuestionStatus::WAIT_FIRST_TOUCH &&
                       quiz->status() != QuestionStatus::START;
  const bool show = paced && running && quiz->isActiveAndEnabled();
  if (content && content->activeSelf() != show) content->SetActive(show);
  if (!show) return;

  const float budget = Budget();
  const float seconds = quiz->GetAnswerTimeSoFar();
  // Frames on demand: the clock shows whole seconds; a frame at the next half second is
  // soon enough for it, whichever way it rounds.
  engine().RequestFrameIn(0.5f - std::fmod(std::max(0.0f, seconds), 0.5f));
  if (clock) clock->text = ClockLine(seconds, budget);
  const float share = budget > 0 ? std::clamp(PlayResult::WholeSeconds(seconds) / budget, 0.0f, 1.0f) : 1.0f;
  if (barFill) {
    barFill->anchorMax.x = share;
    barFill->sizeDelta.x = 0;
  }
  if (barImage) {
    const float whole = PlayResult::WholeSeconds(seconds);
    barImage->color = whole > budget ? outOfTime : whole >= budget * 0.8f ? nearlyOut : inTime;
  }
}
