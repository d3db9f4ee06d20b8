#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/quiz/QuestionPhrase.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

class MarkerControl;
struct QuestionMark;

// One place the player must find or name, with its counters for the current play.
// Catalogue questions are shared for the whole run; questionnaires hold them by QuestionPtr.
class Question {
 public:
  int32_t Id = 0;         // 1-based position in its catalogue table; 0 for custom questions
  std::string mQuestion;  // the name as the player reads it
  // The name stored choices and custom records know the question by: mQuestion, except
  // where two questions of one catalogue table show the same name.
  std::string mStoredName;
  QuestionPhrase::Type mPhraseType = QuestionPhrase::Type::_;
  MapName mMapAnswer = MapName::UNDEFINED;
  bool isAnswered = false;
  bool IsDeactive = false;  // no marker of the map carries the answer; never cleared
  int32_t cntAnswered = 0;
  int32_t cntCorrect = 0;
  int32_t cntFault = 0;
  float timedAnswer = 0.0f;
  int32_t difficulty = 0;  // bits 1 and 2 select levels; 16 marks a choice of the user
  int32_t presetdiff = 0;
  bool isHiddenWhenNotEnabled = false;
  std::vector<MapName> mAnswered;
  bool AllignmentMultipleChoiceAtLeft = false;
  bool AllignmentMultipleChoiceAtLow = false;
  Ref<MarkerControl> marker;

  Question(int32_t diff, std::string question, QuestionPhrase::Type pPhraseType, MapName mapAnswer,
           QuestionAllignment allignment);
  explicit Question(const QuestionMark& questionMark);

  // A value outside the enumeration leaves both flags as they are.
  void SetQuestionAllignment(QuestionAllignment allignment);

  bool checkAnswer(MapName mapName);
  // Ignores case; does not record the answer in mAnswered.
  bool checkAnswer(std::string_view placeName);
  bool SameMapName(std::string_view name) const;
  bool SameMapName(MapName mapName) const { return mapName == mMapAnswer; }

  int32_t getAnswered() const { return cntAnswered; }
  int32_t getCorrect() const { return cntCorrect; }
  int32_t getFault() const { return cntFault; }
  // Forgets the play's counters; timedAnswer and mAnswered stay.
  void clear();
  bool IsEnabled(int32_t play_at_difficulty) const;
  int32_t PresetDifficulty();
  bool isLikeType(QuestionPhrase::Type type) const;
  const std::string& getQuestionString() const { return mQuestion; }

  // Ids of the questions asked at this difficulty, in list order.
  static std::vector<int32_t> getCurrentEnabled(const std::vector<std::shared_ptr<Question>>& questions,
                                                int32_t at_difficulty);
};

using QuestionPtr = std::shared_ptr<Question>;
