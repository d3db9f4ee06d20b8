#include "rules/exam/ExamSheet.h"

#include "engine/core/DateText.h"

void ExamSheet::Record(std::string_view asked, std::string_view given, bool right) {
  Asked* entry = nullptr;
  for (Asked& a : asked_) entry = entry ? entry : (a.place == asked ? &a : nullptr);
  if (!entry) entry = &asked_.emplace_back(Asked{std::string(asked), false});
  entry->right = right;
  if (right) return;
  for (ExamMistake& m : mistakes_) {
    if (m.place == asked) {
      m.given.emplace_back(given);
      return;
    }
  }
  mistakes_.push_back({std::string(asked), {std::string(given)}});
}

int32_t ExamSheet::Score() const {
  int32_t score = 0;
  for (const Asked& a : asked_) score += a.right ? 1 : 0;
  return score;
}

ExamResult ExamSheet::Finish(std::string levelKey, int32_t questions, float seconds) const {
  ExamResult result;
  result.level = std::move(levelKey);
  result.date = DateText::ToStamp(Clock::Now());
  result.score = Score();
  result.questions = questions;
  result.seconds = seconds;
  result.wrong = mistakes_;
  return result;
}
