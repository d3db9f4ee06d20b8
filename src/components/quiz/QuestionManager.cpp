#include "components/quiz/QuestionManager.h"

#include <algorithm>

#include "components/audio/SfxController.h"
#include "components/map/AnimatedTouchButton.h"
#include "components/map/AskedPlace.h"
#include "components/map/MarkerControl.h"
#include "components/map/PlaceSpotlight.h"
#include "components/quiz/UIMainAndSub.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "rules/quiz/QuestionPhrase.h"
#include "rules/quiz/Shuffle.h"

namespace {
constexpr int32_t kWrongAnswersAllowed = 2;
constexpr int32_t kAnswerButtons = 4;
constexpr float kQuestionFadeIn = 0.25f;
constexpr float kQuestionFadeOut = 0.5f;
constexpr float kLineFadeOut = 0.5f;
constexpr float kBurstDelay = 0.1f;
constexpr float kPointAtShowRightSeconds = 5.0f;
constexpr float kFinishedLineSeconds = 2.0f;

AnimatedTouchButton* TouchButtonOf(MarkerControl& m) {
  return m.GetComponentInChildren<AnimatedTouchButton>();
}
}  // namespace

float QuestionManager::Now() const { return time().time; }

QuestionType QuestionManager::LevelType() const {
  return play_ ? play_->entry().questionType : QuestionType::AANWIJZEN;
}

MarkerControl* QuestionManager::CurrentQuestionMarker() const {
  if (!questionnaire_) return nullptr;
  const QuestionPtr& q = questionnaire_->GetCurrentQuestion();
  return q ? MarkerOf(*q) : nullptr;
}

MarkerControl* QuestionManager::MarkerOf(const Question& question) const {
  const QuestionPlace place = question.place();
  MarkerControl* found = nullptr;
  // Of two markers of one place the later stands for it, as the level's list has them.
  for (const Ref<MarkerControl>& ref : mapMarkers_) {
    MarkerControl* m = ref.get();
    if (m && place.IsMarker(m->mapName, m->gameObject().name)) found = m;
  }
  return found;
}

int32_t QuestionManager::Init(const LevelEntry& level, const std::vector<MarkerControl*>& markers,
                              bool editMode) {
  play_.emplace(level);
  mapMarkers_.clear();
  for (MarkerControl* m : markers) {
    if (m) mapMarkers_.push_back(m->ref<MarkerControl>());
  }
  questionnaire_ = std::make_unique<Questionnaire>(level.questionName);
  const int32_t count = FilterActiveQuestions(editMode);
  if (uiQuestions) uiQuestions->ClearTexts();
  if (playerHeli) playerHeli->SetActive(level.questionType == QuestionType::VLIEGEN);
  status_ = QuestionStatus::WAIT_FIRST_TOUCH;
  return count;
}

int32_t QuestionManager::FilterActiveQuestions(bool editMode) {
  int32_t count = 0;
  for (const QuestionPtr& q : questionnaire_->questions) {
    bool found = false;
    const QuestionPlace place = q->place();
    for (const Ref<MarkerControl>& ref : mapMarkers_) {
      MarkerControl* m = ref.get();
      if (!m || !place.IsMarker(m->mapName, m->gameObject().name)) continue;
      found = true;
      if (m->mapName == MapName::CUSTOM)
        Log::Info(Text::Format("custom marker with {0} added.", m->gameObject().name));
      m->gameObject().SetActive((q->difficulty & 15) != 0);
      if ((!q->isInactive && (q->difficulty & play_->entry().difficulty) > 0) || editMode) {
        ++count;
        m->gameObject().SetActive(true);
        m->SetInplay(true);
        if (editMode) m->ShowDifficultyNumber(q->difficulty);
      } else {
        m->SetInplay(false);
        m->SetMarkerSize(MarkerSize::S);
      }
    }
    if (!found) {
      q->isInactive = true;
      Log::Info(Text::Format("Marker for Question with mapname {0} not found.", ToString(q->mapAnswer)));
    }
  }
  return count;
}

void QuestionManager::GameStart() {
  status_ = QuestionStatus::START;
  Log::Info("Play: started");
}

void QuestionManager::GameTryOut() {
  if (status_ == QuestionStatus::WAIT_FIRST_TOUCH) status_ = QuestionStatus::START;
}

void QuestionManager::GamePause() {
  if (status_ == QuestionStatus::PAUSED) return;
  stateBeforePause_ = status_;
  const float now = Now();
  answerTimer_ += now - lastTimestamp_;
  lastTimestamp_ = now;
  status_ = QuestionStatus::PAUSED;
  if (play_) play_->Pause();
  questioningPaused.Invoke();
}

void QuestionManager::GameContinue() {
  if (status_ != QuestionStatus::PAUSED) return;
  lastTimestamp_ = Now();
  status_ = stateBeforePause_;
  if (play_) play_->Continue();
  questioningContinued.Invoke();
}

bool QuestionManager::IsPlaying() const {
  return status_ == QuestionStatus::WAIT_FOR_ANSWER || status_ == QuestionStatus::IN_FEEDBACK;
}

void QuestionManager::NoFlyTimeLeft() { DoFinish(); }

void QuestionManager::Update() {
  switch (status_) {
    case QuestionStatus::START:
      if (!questionnaire_ || !play_) {
        Log::Warning("Play: started before Init; the quiz has no level to play.");
        status_ = QuestionStatus::NONE;
        break;
      }
      questioningStarted.Invoke();
      ClearAnswers();
      answerTimer_ = 0;
      questionnaire_->ClearQuestionAsAnswered();
      play_->Start();
      firstFlyTarget_ = IsFly();
      DoNextQuestion();
      break;
    case QuestionStatus::NEXT:
    case QuestionStatus::OUT_FEEDBACK:
      DoNextQuestion();
      break;
    case QuestionStatus::WAIT_FOR_ANSWER:
      if (QuestionSettling()) {
        lastTimestamp_ = Now();
        engine().RequestFrame();  // the clock starts in the frame it stands still
      } else {
        firstFlyTarget_ = false;
      }
      if (IsFly())
        questioningTimerUpdate.Invoke(play_->answerTime() + answerTimer_ + (Now() - lastTimestamp_));
      break;
    case QuestionStatus::PROCESS_ANSWER:
      if (MarkerControl* m = currentAnswer_.get()) {
        const float now = Now();
        answerTimer_ += now - lastTimestamp_;
        lastTimestamp_ = now;
        ProcessAnswer(*m);
      } else {
        // The answer's marker went before it was judged: wait for another (a fly level's
        // clock keeps running meanwhile).
        status_ = QuestionStatus::WAIT_FOR_ANSWER;
      }
      break;
    default:
      break;
  }
  // Frames on demand: these states move on in the next frame; a fly level's clock runs.
  switch (status_) {
    case QuestionStatus::START:
    case QuestionStatus::NEXT:
    case QuestionStatus::OUT_FEEDBACK:
    case QuestionStatus::PROCESS_ANSWER:
      engine().RequestFrame();
      break;
    case QuestionStatus::WAIT_FOR_ANSWER:
      if (IsFly()) engine().RequestFrame();
      break;
    default:
      break;
  }
}

bool QuestionManager::QuestionSettling() const {
  if (IsFly() && !firstFlyTarget_) return false;
  if (uiQuestions && uiQuestions->MainTextFadingIn()) return true;
  if (LevelType() == QuestionType::MEERKEUZE && uiChoiceButtons && uiChoiceButtons->IsSliding()) return true;
  // A move the game makes (not a map the player flicks).
  const Camera* camera = Camera::main(engine());
  const TweenSystem* tweens = engine().GetSystem<TweenSystem>();
  return camera && tweens && tweens->Count(camera->gameObject()) > 0;
}

void QuestionManager::NextQuestionAfterDelay() {
  // A finished play stays finished (a fly level can run out of time during feedback).
  if (status_ == QuestionStatus::FINISHED) return;
  // Held during a pause: the next question comes when the play continues.
  if (status_ == QuestionStatus::PAUSED) {
    stateBeforePause_ = QuestionStatus::NEXT;
    return;
  }
  DoNextQuestion();
}

void QuestionManager::DoNextQuestion() {
  if (!questionnaire_ || !play_) return;
  const bool more = questionnaire_->NextRandomQuestion(play_->entry().difficulty);
  if (!more && !IsFly()) {
    DoFinish();
    return;
  }
  ClearAnswers();
  if (uiSpotlight) uiSpotlight->HideAll();
  if (uiAskedPlace) uiAskedPlace->Hide();
  AskQuestion();
  answerTimer_ = 0;
  lastTimestamp_ = Now();
  status_ = QuestionStatus::WAIT_FOR_ANSWER;
}

void QuestionManager::AskQuestion() {
  switch (LevelType()) {
    case QuestionType::AANWIJZEN:
    case QuestionType::VLIEGEN:
      if (uiQuestions)
        uiQuestions->SetMainTextFadeIn(questionnaire_->GetQuestion(LevelType()), kQuestionFadeIn, 0);
      break;
    case QuestionType::MEERKEUZE: {
      if (uiQuestions)
        uiQuestions->SetMainTextFadeIn(questionnaire_->GetQuestion(LevelType()), kQuestionFadeIn, 0);
      if (MarkerControl* marker = CurrentQuestionMarker()) {
        marker->DoHighLight(0);
        if (uiAskedPlace) uiAskedPlace->Show(*marker, mapMarkers_);
        questionToAnswer.Invoke(marker, true);
      }
      const QuestionPtr& current = questionnaire_->GetCurrentQuestion();
      if (uiChoiceButtons && current) {
        std::vector<UIMultipleChoice::Answer> answers;
        for (const QuestionPtr& q : MultipleChoiceAnswers()) answers.push_back({q, MarkerOf(*q)});
        if (Transform* parent = uiChoiceButtons->transform().parent()) parent->gameObject().SetActive(true);
        uiChoiceButtons->SetAnswers(answers, *current, CurrentQuestionMarker());
      }
      break;
    }
    case QuestionType::TYPEN:
      break;
  }
}

// The line-up of GetOtherAnswers, without alternatives that no answer button could stand
// for (no marker) and without a second button of the same name or place; topped up from the
// other questions so that the panel still offers four when it can.
std::vector<QuestionPtr> QuestionManager::MultipleChoiceAnswers() const {
  const QuestionPtr& current = questionnaire_->GetCurrentQuestion();
  if (!current) return {};
  std::vector<QuestionPtr> kept{current};
  const auto offerable = [this, &kept](const QuestionPtr& q) {
    if (!q || !MarkerOf(*q)) return false;
    for (const QuestionPtr& k : kept) {
      if (k == q || Text::EqualsIgnoreCase(k->name, q->name)) return false;
      if (k->mapAnswer == q->mapAnswer && q->mapAnswer != MapName::CUSTOM) return false;
    }
    return true;
  };
  for (const QuestionPtr& q : questionnaire_->GetOtherAnswers(kAnswerButtons)) {
    if (q != current && offerable(q)) kept.push_back(q);
  }
  if (static_cast<int32_t>(kept.size()) < kAnswerButtons) {
    std::vector<QuestionPtr> rest =
        questionnaire_->GetOtherQuestions(static_cast<int32_t>(questionnaire_->questions.size()));
    Shuffle::ArrayList(rest);
    for (const QuestionPtr& q : rest) {
      if (static_cast<int32_t>(kept.size()) >= kAnswerButtons) break;
      if (offerable(q)) kept.push_back(q);
    }
  }
  Shuffle::ArrayList(kept);
  return kept;
}

void QuestionManager::OnMarkerChosen(MarkerControl& marker, MarkerChoice how) {
  // A point-at level is answered by a tap on the map, a fly level by the place flown over.
  const QuestionType type = LevelType();
  const bool answers = (type == QuestionType::AANWIJZEN && how == MarkerChoice::Tapped) ||
                       (type == QuestionType::VLIEGEN && how == MarkerChoice::FlownOver);
  if (!answers) return;
  Log::Info((how == MarkerChoice::Tapped ? "marker clicked:" : "marker entered:") + marker.ToString());
  currentAnswer_ = marker.ref<MarkerControl>();
  if (status_ == QuestionStatus::WAIT_FOR_ANSWER) status_ = QuestionStatus::PROCESS_ANSWER;
}

void QuestionManager::ReceiveMultipleChoiceAnswer(MarkerControl& marker) {
  if (LevelType() != QuestionType::MEERKEUZE) return;
  Log::Info(marker.ToString());
  currentAnswer_ = marker.ref<MarkerControl>();
  if (status_ == QuestionStatus::WAIT_FOR_ANSWER) status_ = QuestionStatus::PROCESS_ANSWER;
}

void QuestionManager::ProcessAnswer(MarkerControl& m) {
  const float now = Now();
  const bool repeat = std::any_of(activeTouchedAnswers_.begin(), activeTouchedAnswers_.end(),
                                  [&m](const Ref<MarkerControl>& given) { return given.Is(&m); });
  if (repeat) {
    if (AnimatedTouchButton* button = TouchButtonOf(m))
      button->EnterStateNegativeOrPositive(false, feedbackDuration);
    lastTimestamp_ = now;
    status_ = QuestionStatus::WAIT_FOR_ANSWER;
    currentAnswer_.reset();
    return;
  }
  activeTouchedAnswers_.push_back(m.ref<MarkerControl>());

  if (questionnaire_->CheckAnswer(m.mapName, m.gameObject().name)) {
    Log::Info("Correct! " + m.gameObject().name);
    questionnaire_->RegisterAnswerTime(answerTimer_);
    play_->CountRight();
    play_->AddAnswerTime(answerTimer_);
    GoodFeedback(m);
    status_ = QuestionStatus::IN_FEEDBACK;
    if (uiQuestions) uiQuestions->MainTextFadeOut(kQuestionFadeOut, 0);
    Invoke(&QuestionManager::NextQuestionAfterDelay, feedbackDuration * 0.5f + 0.25f);
    if (LevelType() == QuestionType::MEERKEUZE) {
      if (MarkerControl* asked = CurrentQuestionMarker()) asked->DoHighLight(feedbackDuration * 0.5f);
    }
    questionAnswered.Invoke(&m, true);
    return;
  }

  Log::Info("InCorrect :-( " + m.gameObject().name);
  ++wrongAnswers_;
  play_->CountWrong();
  WrongFeedback(m);
  if (IsFly() || wrongAnswers_ <= kWrongAnswersAllowed) {
    lastTimestamp_ = now;
    status_ = QuestionStatus::WAIT_FOR_ANSWER;
    return;
  }
  ShowRightAnswer();
  questionnaire_->RegisterAnswerTime(answerTimer_);
  status_ = QuestionStatus::IN_FEEDBACK;
  play_->AddAnswerTime(answerTimer_);
  if (uiQuestions) uiQuestions->MainTextFadeOut(kQuestionFadeOut, 0);
  Invoke(&QuestionManager::NextQuestionAfterDelay, feedbackDuration * 2);
  questionAnswered.Invoke(&m, false);
}

void QuestionManager::GoodFeedback(MarkerControl& m) {
  if (uiQuestions)
    uiQuestions->SetSubTextAndFadeOut("Goed.", Color::green(), kLineFadeOut, feedbackDuration * 0.5f,
                                      UIMainAndSub::Sign::Right);
  MarkerControl* burstAt = LevelType() == QuestionType::MEERKEUZE ? CurrentQuestionMarker() : &m;
  if (sfxFeedback && burstAt)
    sfxFeedback->ShootStarsDelayed(burstAt->transform().position(), kBurstDelay, false);
  if (AnimatedTouchButton* button = TouchButtonOf(m))
    button->EnterStateNegativeOrPositive(true, feedbackDuration * 0.25f);
  if (LevelType() == QuestionType::MEERKEUZE && uiChoiceButtons) uiChoiceButtons->MarkAnswer(m, true);
}

void QuestionManager::WrongFeedback(MarkerControl& m) {
  if (!uiQuestions) return;
  const bool choice = LevelType() == QuestionType::MEERKEUZE;
  const std::string text = choice ? "Niet goed." : GetAnsweredAsString(m);
  uiQuestions->SetSubTextAndFadeOut(text, Color::red(), kLineFadeOut, feedbackDuration,
                                    UIMainAndSub::Sign::Wrong);
  if (AnimatedTouchButton* button = TouchButtonOf(m))
    button->EnterStateNegativeOrPositive(false, feedbackDuration);
  if (choice && uiChoiceButtons) uiChoiceButtons->MarkAnswer(m, false);
  // The name chosen by mistake shows where its place lies, on the map beside the asked one.
  if (choice && uiSpotlight) {
    const Question* chosen = QuestionOf(m);
    if (MarkerControl* place = chosen ? MarkerOf(*chosen) : nullptr) {
      if (uiAskedPlace) uiAskedPlace->Undim(*place);
      uiSpotlight->Show(*place, chosen->name, Color::red(), feedbackDuration, false, false);
    }
  }
  // The place touched by mistake says what it is, where it is (not for every place a
  // helicopter flies over).
  if (LevelType() == QuestionType::AANWIJZEN && uiSpotlight) {
    if (const Question* touched = QuestionOf(m))
      uiSpotlight->Show(m, std::string(UIMainAndSub::kWrongSign) + " " + touched->name, Color::red(),
                        feedbackDuration, false, false);
  }
}

const Question* QuestionManager::QuestionOf(const MarkerControl& m) const {
  if (!questionnaire_) return nullptr;
  for (const QuestionPtr& q : questionnaire_->questions) {
    if (q->place().IsMarker(m.mapName, m.gameObject().name)) return q.get();
  }
  return nullptr;
}

std::string QuestionManager::GetAnsweredAsString(const MarkerControl& m) const {
  if (const Question* q = QuestionOf(m)) {
    const std::string name = Text::Format(QuestionPhrase::GetAnswerByType(q->phraseType), q->name);
    if (!name.empty()) return Text::Format("Nee, dat is {0}.", name);
  }
  return "Nee, dat is niet goed.";
}

void QuestionManager::ShowRightAnswer() {
  if (uiQuestions) {
    uiQuestions->SetSubText("Dit is het goede antwoord.", Color::yellow());
    uiQuestions->SetMainText("");
  }
  MarkerControl* asked = CurrentQuestionMarker();
  if (!asked) return;
  if (LevelType() == QuestionType::AANWIJZEN) {
    asked->DoHighLight(kPointAtShowRightSeconds);
  } else if (LevelType() == QuestionType::MEERKEUZE) {
    if (uiChoiceButtons) uiChoiceButtons->ShowCorrect(asked->mapName);
    asked->DoHighLight(feedbackDuration);
  }
  // Named on the map until the next question, and brought into view when it is off it.
  // Only the right place keeps a name.
  const QuestionPtr& current = questionnaire_->GetCurrentQuestion();
  if (uiSpotlight && current) {
    uiSpotlight->HideAll();
    uiSpotlight->Show(*asked, current->name, Color::yellow(), feedbackDuration * 2, false, true);
  }
}

void QuestionManager::DoFinish() {
  status_ = QuestionStatus::FINISHED;
  if (uiAskedPlace) uiAskedPlace->Hide();
  if (uiQuestions) {
    uiQuestions->SetMainText(GetLevelWelcomeMessage());
    uiQuestions->SetSubTextAndFadeOut("Alles beantwoord.", Color::black(), kLineFadeOut,
                                      kFinishedLineSeconds);
  }
  if (uiChoiceButtons) uiChoiceButtons->gameObject().SetActive(false);
  if (play_ && questionnaire_) questionsFinished.Invoke(play_->Finish(questionnaire_->GetQuestionsAmount()));
  for (const Ref<MarkerControl>& ref : mapMarkers_) {
    if (MarkerControl* m = ref.get()) m->EnableCollider(false);
  }
}

std::string QuestionManager::GetLevelWelcomeMessage() const {
  if (!play_) return questionnaire_ ? Questionnaire::GetQuestionTitle(questionnaire_->questionName) : "";
  const QuestionName name = questionnaire_ ? questionnaire_->questionName : play_->entry().questionName;
  return Questionnaire::GetQuestionTitle(name, play_->entry().difficulty);
}

int32_t QuestionManager::CountActiveQuestions(const std::vector<QuestionPtr>& questions,
                                              int32_t levelDifficulty) {
  return static_cast<int32_t>(
      std::count_if(questions.begin(), questions.end(), [levelDifficulty](const QuestionPtr& q) {
        return q && !q->isInactive && (q->difficulty & levelDifficulty) != 0;
      }));
}

std::string QuestionManager::GetScoreFeedback(const std::string& format) const {
  if (!questionnaire_ || !play_) return Text::Format(format, 0, 0);
  return Text::Format(format, play_->score(), questionnaire_->GetQuestionsAmount());
}

std::string QuestionManager::GetScoreFlyingFeedback(const std::string& format) const {
  return Text::Format(format, play_ ? play_->score() : 0);
}

void QuestionManager::SfxShootingStars(int32_t stars) {
  if (!questionnaire_) return;
  float delay = 0;
  for (const QuestionPtr& q : questionnaire_->questions) {
    if (!sfxFeedback) return;
    MarkerControl* marker = MarkerOf(*q);
    if (!marker) {
      Log::Error("Marker for " + q->name + " not found!");
      continue;
    }
    const Vector3 at = marker->transform().position();
    sfxFeedback->ShootStarsDelayed(at, delay, false);
    if (stars > 1) {
      sfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 5, false);
      sfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 8, false);
    }
    if (stars > 2) {
      sfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 10, false);
      sfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 7, false);
      sfxFeedback->ShootStarsDelayed(at, delay + 2 * Random::value(), false);
    }
    sfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 3, false);
    delay += Random::value() * 0.4f;
  }
}

float QuestionManager::GetAnswerTimeSoFar() const {
  const float settled = play_ ? play_->answerTime() : 0;
  if (status_ == QuestionStatus::WAIT_FOR_ANSWER || status_ == QuestionStatus::PROCESS_ANSWER)
    return settled + answerTimer_ + (Now() - lastTimestamp_);
  if (status_ == QuestionStatus::PAUSED && (stateBeforePause_ == QuestionStatus::WAIT_FOR_ANSWER ||
                                            stateBeforePause_ == QuestionStatus::PROCESS_ANSWER))
    return settled + answerTimer_;
  return settled;
}

void QuestionManager::ClearAnswers() {
  activeTouchedAnswers_.clear();
  wrongAnswers_ = 0;
}
