#include "components/level/UIScoreLine.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/HighscoreItem.h"
#include "rules/level/ProgressStatItem.h"
#include "rules/quiz/Questionnaire.h"

namespace {
// Only the latest record's mark-up is the game's own; a stored questionnaire name stays text.
void SetText(UI::Text* widget, const std::string& text, bool markup = false) {
  if (!widget) return;
  widget->text = text;
  widget->richText = markup;
}
std::string Latest(const std::string& text) { return "<color=yellow><b>" + text + "</b></color>"; }
}  // namespace

void UIScoreLine::SetBackground(int32_t num) {
  if (backgrounds.empty() || num < 0) return;
  if (auto* image = GetComponent<UI::Image>())
    image->sprite = backgrounds[static_cast<size_t>(num) % backgrounds.size()];
}

void UIScoreLine::Init(int32_t num, const HighscoreItem& highscore) {
  SetText(date, highscore.GetShortDateToString());
  const auto questionnaire = highscore.GetQuestionName();
  SetText(label, questionnaire ? Questionnaire::GetQuestionTitle(*questionnaire) : highscore.q);
  SetText(score, std::to_string(highscore.s));
  SetBackground(num);
}

void UIScoreLine::Init(int32_t num, const ProgressStatItem& item) {
  std::string dateText = item.GetShortDateToString();
  std::string labelText = Text::Format("{0}/{1} in {2}", item.c, item.l, TimeStyle(item.t));
  std::string scoreText = std::to_string(item.s);
  if (item.m) {
    dateText = Latest(dateText);
    labelText = Latest(labelText);
    scoreText = Latest(scoreText);
  }
  SetText(date, dateText, item.m);
  SetText(label, labelText, item.m);
  SetText(score, scoreText, item.m);
  SetBackground(num);
}

std::string UIScoreLine::TimeStyle(float seconds) {
  int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60));
  if (minutes <= 0) return Text::Format("{0} sec.", static_cast<int64_t>(Text::RoundHalfEven(seconds)));
  int64_t rest = static_cast<int64_t>(Text::RoundHalfEven(seconds - 60.0 * static_cast<double>(minutes)));
  // 119.6 s would read 1:60 otherwise.
  if (rest >= 60) {
    ++minutes;
    rest -= 60;
  }
  return Text::Format("{0}:{1}", minutes, rest);
}
