#include "rules/exam/ExamText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/DateText.h"
#include "engine/core/Text.h"
#include "rules/level/Levels.h"

namespace ExamText {
namespace {
std::string TypeWord(QuestionType type) {
  switch (type) {
    case QuestionType::AANWIJZEN:
      return "aanwijzen";
    case QuestionType::MEERKEUZE:
      return "meerkeuze";
    case QuestionType::TYPEN:
      return "typ de naam";
    case QuestionType::VLIEGEN:
      return "rondvlucht";
  }
  return "";
}
}  // namespace

std::string LevelLine(const ExamResult& result) {
  const std::optional<LevelId> id = LevelId::Parse(result.level);
  const LevelEntry* def = id ? Levels::Find(*id) : nullptr;
  const WorldDef* worldDef = def ? Levels::GetWorldDef(def->id.world) : nullptr;
  if (!def || !worldDef) return result.level;
  return worldDef->GetWorldName() + ": " + def->label + ", " + TypeWord(def->questionType);
}

std::string WhenLine(const ExamResult& result) {
  const DateTime at = result.GetDate();
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", at.hour, at.minute);
  return DateText::ToShortDutch(at) + " " + std::to_string(at.year) + ", " + time;
}

std::string ScoreLine(const ExamResult& result) {
  return Text::Format("{0} van de {1} goed", result.score, result.questions);
}

std::string TimeLine(const ExamResult& result) {
  const double whole =
      std::isfinite(result.seconds) && result.seconds > 0 ? Text::RoundHalfEven(result.seconds) : 0;
  const auto total = static_cast<long long>(whole);
  char text[32];
  std::snprintf(text, sizeof text, "Tijd: %lld:%02lld", total / 60, total % 60);
  return text;
}

std::string MistakeLine(const ExamMistake& mistake) {
  std::string line = mistake.place + ":";
  for (size_t i = 0; i < mistake.given.size(); ++i) {
    line.append(i == 0 ? " " : ", ");
    line.append(mistake.given[i]);
  }
  return line;
}

std::string ListLine(const ExamResult& result) {
  return WhenLine(result) + " - " + LevelLine(result) + " - " + ScoreLine(result);
}

}  // namespace ExamText
