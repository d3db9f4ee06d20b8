#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/quiz/QuestionPhrase.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

struct QuestionMark;

// Where a question's answer lies on the map: the place's map name and, for a place the player
// made (MapName::CUSTOM), its name. It is the question's id for the map's markers, which the
// components resolve to the marker that stands for it.
struct QuestionPlace {
  MapName map = MapName::UNDEFINED;
  std::string name;  // tells custom places apart, ignoring case

  // Whether a marker of that map name and object name stands for this place.
  bool IsMarker(MapName markerMapName, std::string_view markerName) const;
};

// One place the player must find or name, with its counters for the current play.
// Catalogue questions are shared for the whole run; questionnaires hold them by QuestionPtr.
class Question {
 public:
  int32_t id = 0;    // 1-based position in its catalogue table; 0 for custom questions
  std::string name;  // the name as the player reads it
  // The name stored choices and custom records know the question by: name, except where
  // two questions of one catalogue table show the same name.
  std::string storedName;
  QuestionPhrase::Type phraseType = QuestionPhrase::Type::_;
  MapName mapAnswer = MapName::UNDEFINED;
  bool isAnswered = false;
  bool isInactive = false;  // no marker of the map carries the answer; never cleared
  int32_t answeredCount = 0;
  int32_t correctCount = 0;
  int32_t faultCount = 0;
  float timedAnswer = 0.0f;
  int32_t difficulty = 0;  // bits 1 and 2 select levels; 16 marks a choice of the user
  int32_t presetDifficulty = 0;
  bool isHiddenWhenNotEnabled = false;
  std::vector<MapName> answered;
  bool choicePanelAtLeft = false;
  bool choicePanelAtLow = false;

  Question(int32_t diff, std::string question, QuestionPhrase::Type phraseType, MapName mapAnswer,
           QuestionAlignment alignment);
  explicit Question(const QuestionMark& questionMark);

  QuestionPlace place() const { return {mapAnswer, name}; }

  // A value outside the enumeration leaves both flags as they are.
  void SetQuestionAlignment(QuestionAlignment alignment);

  bool CheckAnswer(MapName mapName);
  // Ignores case; does not record the answer in answered.
  bool CheckAnswer(std::string_view placeName);
  bool SameMapName(std::string_view name) const;
  bool SameMapName(MapName mapName) const { return mapName == mapAnswer; }

  int32_t GetAnswered() const { return answeredCount; }
  int32_t GetCorrect() const { return correctCount; }
  int32_t GetFault() const { return faultCount; }
  // Forgets the play's counters; timedAnswer and answered stay.
  void Clear();
  bool IsEnabled(int32_t levelDifficulty) const;
  int32_t PresetDifficulty();
  bool IsLikeType(QuestionPhrase::Type type) const;
  const std::string& getQuestionString() const { return name; }

  // Ids of the questions asked at this difficulty, in list order.
  static std::vector<int32_t> GetCurrentEnabled(const std::vector<std::shared_ptr<Question>>& questions,
                                                int32_t levelDifficulty);
};

using QuestionPtr = std::shared_ptr<Question>;
