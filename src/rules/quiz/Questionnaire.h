#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/quiz/Question.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

struct QuestionMark;

// The working questions of one questionnaire: its catalogue table (the shared objects) and
// the user's custom questions, with stored difficulty choices applied. Deals them pass after
// pass in shuffled order and sums the play's counters.
class Questionnaire {
 public:
  std::vector<QuestionPtr> questions;
  QuestionName questionName = QuestionName::WAAR_PROVINCIES;
  std::vector<int32_t> sequence;  // positions into questions, in the order of this pass
  int32_t index = 0;              // next position to take from sequence
  int32_t rounded = -1;           // passes built so far, minus one
  QuestionPtr currentQuestion;

  explicit Questionnaire(QuestionName questionName);

  void Init(QuestionName questionName);
  // Rebuilds questions; the deal in progress is kept.
  void ReloadQuestions();
  static const std::vector<QuestionPtr>& GetQuestionList(QuestionName questionName);
  // The questions followed by a new question for every record whose name is not yet there
  // (ignoring case); later records of a name already present add nothing.
  static std::vector<QuestionPtr> Merge(const std::vector<QuestionPtr>& questions,
                                        const std::vector<QuestionMark>& records);

  // Deals the next question, building a new pass when this one is used up. True when the
  // question has not been answered in this play; false also when there is nothing to deal.
  bool NextRandomQuestion(int32_t levelDifficulty);
  const QuestionPtr& GetCurrentQuestion() const { return currentQuestion; }
  // The current question worded for the level's question type; empty without one.
  std::string GetQuestion(QuestionType questionTypeKind) const;
  MapName GetQuestionMapPlace() const;
  // A marker of the map judged against the current question: custom markers by their object
  // name, all others by map name. False without a current question.
  bool CheckAnswer(MapName markerMapName, std::string_view markerObjectName);
  bool CheckAnswerByMap(MapName mapName);
  bool CheckAnswerByName(std::string_view name);
  void RegisterAnswerTime(float timeAnswered);
  // The alternatives to the current question: all of its kind, topped up from a shuffled rest
  // to at least `minimum`.
  std::vector<QuestionPtr> GetOtherQuestions(int32_t minimum) const;
  // A multiple-choice line-up: the current question among up to amount - 1 others, shuffled.
  std::vector<QuestionPtr> GetOtherAnswers(int32_t amount) const;
  // The start of a play: every question's counters and answer time are forgotten.
  void ClearQuestionAsAnswered();
  int32_t GetCorrect() const;
  int32_t GetFaults() const;
  int32_t GetAttempts() const;
  // Seconds spent on the questions of this play's pass.
  float GetTotalAnswerTime() const;
  int32_t GetQuestionsAmount() const { return static_cast<int32_t>(sequence.size()); }
  // The questions of this pass that had at least one wrong answer: those never found
  // first, then by the number of wrong answers.
  std::vector<QuestionPtr> GetMistakes() const;
  int32_t GetTimesAnsweredAll() const { return rounded; }
  const std::vector<QuestionPtr>& GetAllQuestions() const { return questions; }

  bool IsQuestionEnabled(MapName name, int32_t levelDifficulty) const;
  QuestionPtr FindQuestionByMapName(MapName mapName) const;
  QuestionPtr FindQuestionByMarkerNameInAllQuestions(std::string_view name) const;
  // Non-zero: by Id; zero: by text, letters before case (see Questionnaire.cpp). Stable.
  void SortQuestions(int32_t sort);
  // Stores the user's choices (difficulty 16 and up) and flushes the store.
  void SyncQuestionsToPrefs(const std::vector<QuestionPtr>& questions) const;
  // Forgets the stored choices and restores the catalogue bits; does not flush.
  void ClearQuestionsPrefs(const std::vector<QuestionPtr>& questions) const;
  // The store key of a question's choice: "WAAR_FRIESLAND-Dokkum".
  std::string PrefsKey(const Question& question) const;
  // Moves what a store written before a question's rename holds under its old name (the
  // stored choice, the custom records of its marker) to today's name. Does nothing the
  // second time; a load does it first.
  static void MoveRenamedQuestions(QuestionName name);

  static std::string GetQuestionTitle(QuestionName questionName);
  // The title of a level that asks the questions of one difficulty: world 2 asks the
  // capitals at 1 and the big cities at 2 from one questionnaire.
  static std::string GetQuestionTitle(QuestionName questionName, int32_t levelDifficulty);
  static std::string GetQuestionsFileName(QuestionName questionName);
  static std::string GetMarkersFileName(QuestionName questionName);
  static std::string FirstLetterToUpper(std::string_view text);

 private:
  void BuildPass(int32_t levelDifficulty);
};
