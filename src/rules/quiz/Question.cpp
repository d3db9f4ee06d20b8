#include "rules/quiz/Question.h"

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/edit/QuestionMark.h"

namespace {
// Only the two level bits come from the catalogue or a record; the user flag is stored apart.
constexpr int32_t kLevelBits = 3;
}  // namespace

Question::Question(int32_t diff, std::string question, QuestionPhrase::Type phraseType, MapName mapAnswer,
                   QuestionAlignment alignment)
    : name(std::move(question)),
      storedName(name),
      phraseType(phraseType),
      mapAnswer(mapAnswer),
      difficulty(diff & kLevelBits),
      presetDifficulty(diff & kLevelBits) {
  SetQuestionAlignment(alignment);
}

Question::Question(const QuestionMark& questionMark)
    : name(questionMark.name),
      storedName(name),
      phraseType(questionMark.TranslateToQuestionPhraseType()),
      mapAnswer(ParseEnumOr(Text::ToUpper(questionMark.marker), MapName::UNDEFINED)),
      difficulty(questionMark.level & kLevelBits),
      presetDifficulty(questionMark.level & kLevelBits),
      choicePanelAtLeft(true),
      choicePanelAtLow(true) {}

bool QuestionPlace::IsMarker(MapName markerMapName, std::string_view markerName) const {
  if (markerMapName != map) return false;
  return map != MapName::CUSTOM || Text::EqualsIgnoreCase(markerName, name);
}

void Question::SetQuestionAlignment(QuestionAlignment alignment) {
  switch (alignment) {
    case QuestionAlignment::CENTER:
    case QuestionAlignment::UPRIGHT:
      choicePanelAtLeft = true;
      choicePanelAtLow = true;
      break;
    case QuestionAlignment::UPLEFT:
      choicePanelAtLeft = false;
      choicePanelAtLow = true;
      break;
    case QuestionAlignment::LOWRIGHT:
      choicePanelAtLeft = true;
      choicePanelAtLow = false;
      break;
    case QuestionAlignment::LOWLEFT:
      choicePanelAtLeft = false;
      choicePanelAtLow = false;
      break;
  }
}

bool Question::CheckAnswer(MapName mapName) {
  isAnswered = true;
  ++answeredCount;
  answered.push_back(mapName);
  const bool right = mapName == mapAnswer;
  ++(right ? correctCount : faultCount);
  return right;
}

bool Question::CheckAnswer(std::string_view placeName) {
  ++answeredCount;
  isAnswered = true;
  const bool right = Text::EqualsIgnoreCase(placeName, name);
  ++(right ? correctCount : faultCount);
  return right;
}

bool Question::SameMapName(std::string_view name) const {
  return Text::ToLower(ToString(mapAnswer)) == Text::ToLower(name);
}

void Question::Clear() {
  answeredCount = 0;
  correctCount = 0;
  faultCount = 0;
  isAnswered = false;
}

bool Question::IsEnabled(int32_t levelDifficulty) const {
  return !isInactive && (levelDifficulty & difficulty) > 0;
}

int32_t Question::PresetDifficulty() {
  difficulty = presetDifficulty;
  return difficulty;
}

bool Question::IsLikeType(QuestionPhrase::Type type) const {
  return QuestionPhrase::IsAlike(phraseType, type);
}

std::vector<int32_t> Question::GetCurrentEnabled(const std::vector<QuestionPtr>& questions,
                                                 int32_t levelDifficulty) {
  std::vector<int32_t> ids;
  for (const auto& q : questions) {
    if (q && q->IsEnabled(levelDifficulty)) ids.push_back(q->id);
  }
  return ids;
}
