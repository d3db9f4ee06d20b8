#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/map/MarkerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "rules/level/LevelPlay.h"
#include "rules/quiz/Question.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/vocabulary/Vocabulary.h"

class AskedPlace;
class MarkerControl;
class PlaceSpotlight;
class SfxController;
class UIMainAndSub;
class UIMultipleChoice;

// Runs the quiz of one level play: deals the level's questions one by one, asks them, takes
// the answers (touched or flown-over markers, answer buttons), judges them with feedback in
// text, on the marker and with star bursts, and counts them into the play it owns (one per
// scene), which ends in the play's result. The scene builder connects the markers' choices
// to OnMarkerChosen; the level play controller hears the quiz through its events.
class QuestionManager : public Component {
 public:
  UIMainAndSub* uiQuestions = nullptr;          // main line: the question; sub line: feedback
  UIMultipleChoice* uiChoiceButtons = nullptr;  // the answer panel of multiple-choice levels
  GameObject* playerHeli = nullptr;             // active only in fly levels
  SfxController* sfxFeedback = nullptr;
  // Optional: names places on the map while feedback teaches (the wrong place touched, the
  // right place after the third wrong answer, brought into view).
  PlaceSpotlight* uiSpotlight = nullptr;
  // Optional: makes the place a multiple-choice question shows unmistakable.
  AskedPlace* uiAskedPlace = nullptr;
  Event<> questioningStarted;
  Event<float> questioningTimerUpdate;
  Event<MarkerControl*, bool> questionToAnswer;
  Event<MarkerControl*, bool> questionAnswered;
  // The play is over; its result.
  Event<const PlayResult&> questionsFinished;
  // A pause begins or ends (the helicopter's flight stops and goes on with it).
  Event<> questioningPaused;
  Event<> questioningContinued;
  float feedbackDuration = 2;  // time base of all feedback, seconds

  // Prepares a new play of the level; returns how many questions it can ask.
  int32_t Init(const LevelEntry& level, const std::vector<MarkerControl*>& markers, bool editMode);
  // The markers of the level's map, as Init took them.
  const std::vector<Ref<MarkerControl>>& mapMarkers() const { return mapMarkers_; }
  // The marker that stands for the question's place on the level's map; null when none does.
  MarkerControl* MarkerOf(const Question& question) const;
  // The play of this scene's level; null before Init.
  const LevelPlay* play() const { return play_ ? &*play_ : nullptr; }
  const LevelEntry* level() const { return play_ ? &play_->entry() : nullptr; }
  // The first question of the questionnaire that the marker answers, or null.
  const Question* QuestionOf(const MarkerControl& m) const;
  void GameStart();
  // Edit mode's try-out: starts only a quiz that waits for its first touch.
  void GameTryOut();
  void GamePause();
  void GameContinue();
  bool IsPlaying() const;
  void NoFlyTimeLeft();
  // A marker of the map chosen: a tap answers a point-at level, a fly-over a fly level.
  void OnMarkerChosen(MarkerControl& marker, MarkerChoice how);
  void ReceiveMultipleChoiceAnswer(MarkerControl& marker);
  Questionnaire* GetQuestionnaire() const { return questionnaire_.get(); }
  std::string GetLevelWelcomeMessage() const;
  static int32_t CountActiveQuestions(const std::vector<QuestionPtr>& questions, int32_t levelDifficulty);
  // The header's score line. "{0}": right answers so far; "{1}": questions in the pass.
  std::string GetScoreFeedback(const std::string& format) const;
  std::string GetScoreFlyingFeedback(const std::string& format) const;
  // The closing show: 2, 4 or 7 bursts at every question's place for 1, 2 or 3 stars.
  void SfxShootingStars(int32_t stars);
  void ClearAnswers();
  // The delayed next-question step.
  void NextQuestionAfterDelay();
  // Answer time of this play so far: the settled questions and the running one (paused
  // time left out).
  float GetAnswerTimeSoFar() const;

  // The quiz's state: what it waits for or shows now.
  QuestionStatus status() const { return status_; }

 protected:
  // Every frame while enabled: the work of the current state.
  void Update() override;

 private:
  QuestionStatus status_ = QuestionStatus::NONE;
  std::optional<LevelPlay> play_;
  std::vector<Ref<MarkerControl>> mapMarkers_;
  std::unique_ptr<Questionnaire> questionnaire_;
  float answerTimer_ = 0;    // time on the current question up to lastTimestamp_
  float lastTimestamp_ = 0;  // game time at which the running stretch began
  QuestionStatus stateBeforePause_ = QuestionStatus::NONE;
  int32_t wrongAnswers_ = 0;
  Ref<MarkerControl> currentAnswer_;
  std::vector<Ref<MarkerControl>> activeTouchedAnswers_;  // given to the current question
  int32_t FilterActiveQuestions(bool editMode);
  void DoNextQuestion();
  void AskQuestion();
  std::vector<QuestionPtr> MultipleChoiceAnswers() const;
  void ProcessAnswer(MarkerControl& m);
  void GoodFeedback(MarkerControl& m);
  void WrongFeedback(MarkerControl& m);
  std::string GetAnsweredAsString(const MarkerControl& m) const;
  void ShowRightAnswer();
  void DoFinish();
  QuestionType LevelType() const;
  bool IsFly() const { return LevelType() == QuestionType::VLIEGEN; }
  MarkerControl* CurrentQuestionMarker() const;
  float Now() const;
  // Whether the question asked still moves into view (its line fading in, the camera on its
  // way, the answer panel sliding): its clock starts once it stands still. A fly level's
  // clock waits so only for its first place.
  bool QuestionSettling() const;
  bool firstFlyTarget_ = false;
};
