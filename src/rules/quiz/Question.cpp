#include "rules/quiz/Question.h"

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/edit/QuestionMark.h"

namespace {
// Only the two level bits come from the catalogue or a record; the user flag is stored apart.
constexpr int32_t kLevelBits = 3;
}  // namespace

Question::Question(int32_t diff, std::string question, QuestionPhrase::Type pPhraseType, MapName mapAnswer,
                   QuestionAllignment allignment)
    : mQuestion(std::move(question)),
      mStoredName(mQuestion),
      mPhraseType(pPhraseType),
      mMapAnswer(mapAnswer),
      difficulty(diff & kLevelBits),
      presetdiff(diff & kLevelBits) {
  SetQuestionAllignment(allignment);
}

Question::Question(const QuestionMark& questionMark)
    : mQuestion(questionMark.name),
      mStoredName(mQuestion),
      mPhraseType(questionMark.TranslateToQuestionPhraseType()),
      mMapAnswer(ParseEnumOr(Text::ToUpper(questionMark.marker), MapName::UNDEFINED)),
      difficulty(questionMark.level & kLevelBits),
      presetdiff(questionMark.level & kLevelBits),
      AllignmentMultipleChoiceAtLeft(true),
      AllignmentMultipleChoiceAtLow(true) {}

void Question::SetQuestionAllignment(QuestionAllignment allignment) {
  switch (allignment) {
    case QuestionAllignment::CENTER:
    case QuestionAllignment::UPRIGHT:
      AllignmentMultipleChoiceAtLeft = true;
      AllignmentMultipleChoiceAtLow = true;
      break;
    case QuestionAllignment::UPLEFT:
      AllignmentMultipleChoiceAtLeft = false;
      AllignmentMultipleChoiceAtLow = true;
      break;
    case QuestionAllignment::LOWRIGHT:
      AllignmentMultipleChoiceAtLeft = true;
      AllignmentMultipleChoiceAtLow = false;
      break;
    case QuestionAllignment::LOWLEFT:
      AllignmentMultipleChoiceAtLeft = false;
      AllignmentMultipleChoiceAtLow = false;
      break;
  }
}

bool Question::checkAnswer(MapName mapName) {
  isAnswered = true;
  ++cntAnswered;
  mAnswered.push_back(mapName);
  const bool right = mapName == mMapAnswer;
  ++(right ? cntCorrect : cntFault);
  return right;
}

bool Question::checkAnswer(std::string_view placeName) {
  ++cntAnswered;
  isAnswered = true;
  const bool right = Text::EqualsIgnoreCase(placeName, mQuestion);
  ++(right ? cntCorrect : cntFault);
  return right;
}

bool Question::SameMapName(std::string_view name) const {
  return Text::ToLower(ToString(mMapAnswer)) == Text::ToLower(name);
}

void Question::clear() {
  cntAnswered = 0;
  cntCorrect = 0;
  cntFault = 0;
  isAnswered = false;
}

bool Question::IsEnabled(int32_t play_at_difficulty) const {
  return !IsDeactive && (play_at_difficulty & difficulty) > 0;
}

int32_t Question::PresetDifficulty() {
  difficulty = presetdiff;
  return difficulty;
}

bool Question::isLikeType(QuestionPhrase::Type type) const {
  return QuestionPhrase::isAlike(mPhraseType, type);
}

std::vector<int32_t> Question::getCurrentEnabled(const std::vector<QuestionPtr>& questions,
                                                 int32_t at_difficulty) {
  std::vector<int32_t> ids;
  for (const auto& q : questions) {
    if (q && q->IsEnabled(at_difficulty)) ids.push_back(q->Id);
  }
  return ids;
}
