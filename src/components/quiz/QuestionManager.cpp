#include "components/quiz/QuestionManager.h"

#include <algorithm>

#include "components/audio/SfxController.h"
#include "components/map/AskedPlace.h"
#include "components/map/MarkerControl.h"
#include "components/map/MarkerEvent.h"
#include "components/map/PlaceSpotlight.h"
#include "components/map/ZoTouchButton.h"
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
#include "rules/level/LevelDef.h"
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

ZoTouchButton* TouchButtonOf(MarkerControl& m) { return m.GetComponentInChildren<ZoTouchButton>(); }
}  // namespace

float QuestionManager::Now() const { return time().time; }

QuestionType QuestionManager::LevelType() const {
  return mLevelDef ? mLevelDef->mQuestionType : QuestionType::AANWIJZEN;
}

MarkerControl* QuestionManager::CurrentQuestionMarker() const {
  if (!mQuestionnaire) return nullptr;
  const QuestionPtr& q = mQuestionnaire->getCurrentQuestion();
  return q ? q->marker.get() : nullptr;
}

int32_t QuestionManager::Init(LevelDef& pLevelDef, const std::vector<MarkerControl*>& mapMarkers,
                              bool editMode) {
  mLevelDef = &pLevelDef;
  MapMarkers.clear();
  for (MarkerControl* m : mapMarkers) {
    if (m) MapMarkers.push_back(m->ref<MarkerControl>());
  }
  mQuestionnaire = std::make_unique<Questionnaire>(pLevelDef);
  const int32_t count = FilterActiveQuestions(editMode);
  if (uiQuestions) uiQuestions->ClearTexts();
  if (playerHeli) playerHeli->SetActive(pLevelDef.mQuestionType == QuestionType::VLIEGEN);
  mStatus = QuestionStatus::WAIT_FIRST_TOUCH;
  return count;
}

int32_t QuestionManager::FilterActiveQuestions(bool editMode) {
  int32_t count = 0;
  for (const QuestionPtr& q : mQuestionnaire->mQuestions) {
    bool found = false;
    for (const Ref<MarkerControl>& ref : MapMarkers) {
      MarkerControl* m = ref.get();
      if (!m || m->mapName != q->mMapAnswer) continue;
      if (q->mMapAnswer == MapName::CUSTOM && !Text::EqualsIgnoreCase(m->gameObject().name, q->mQuestion))
        continue;
      found = true;
      if (m->mapName == MapName::CUSTOM)
        Log::Info(Text::Format("custom marker with {0} added.", m->gameObject().name));
      m->gameObject().SetActive((q->difficulty & 15) != 0);
      if ((!q->IsDeactive && (q->difficulty & mLevelDef->LevelDifficulty) > 0) || editMode) {
        ++count;
        m->gameObject().SetActive(true);
        m->SetInplay(true);
        if (editMode) m->ShowDifficultyNumber(q->difficulty);
      } else {
        m->SetInplay(false);
        m->SetMarkerSize(MarkerSize::S);
      }
      q->marker = ref;
    }
    if (!found) {
      q->IsDeactive = true;
      Log::Info(Text::Format("Marker for Question with mapname {0} not found.", ToString(q->mMapAnswer)));
    }
  }
  return count;
}

void QuestionManager::GameStart() {
  mStatus = QuestionStatus::START;
  Log::Info("Play: started");
}

void QuestionManager::GameTryOut() {
  if (mStatus == QuestionStatus::WAIT_FIRST_TOUCH) mStatus = QuestionStatus::START;
}

void QuestionManager::GamePause() {
  if (mStatus == QuestionStatus::PAUSED) return;
  _state_before_pause = mStatus;
  const float now = Now();
  mAnswerTimer += now - _lastTimestamp;
  _lastTimestamp = now;
  mStatus = QuestionStatus::PAUSED;
  QuestioningPaused.Invoke();
}

void QuestionManager::GameContinue() {
  if (mStatus != QuestionStatus::PAUSED) return;
  _lastTimestamp = Now();
  mStatus = _state_before_pause;
  QuestioningContinued.Invoke();
}

bool QuestionManager::IsPlaying() const {
  return mStatus == QuestionStatus::WAIT_FOR_ANSWER || mStatus == QuestionStatus::IN_FEEDBACK;
}

void QuestionManager::NoFlyTimeLeft() { doFinish(); }

void QuestionManager::Update() {
  switch (mStatus) {
    case QuestionStatus::START:
      if (!mQuestionnaire || !mLevelDef) {
        Log::Warning("Play: started before Init; the quiz has no level to play.");
        mStatus = QuestionStatus::NONE;
        break;
      }
      QuestioningStarted.Invoke();
      clearAnswers();
      mAnswerTimer = 0;
      mTotalAnswerTime = 0;
      mQuestionnaire->clearQuestionAsAnswered();
      // A replayed fly level scores (and sets its highscore from) this play alone.
      mLevelDef->StartPlay();
      firstFlyTarget_ = IsFly();
      doNextQuestion();
      break;
    case QuestionStatus::NEXT:
    case QuestionStatus::OUT_FEEDBACK:
      doNextQuestion();
      break;
    case QuestionStatus::WAIT_FOR_ANSWER:
      if (QuestionSettling()) {
        _lastTimestamp = Now();
        engine().RequestFrame();  // the clock starts in the frame it stands still
      } else {
        firstFlyTarget_ = false;
      }
      if (IsFly()) QuestioningTimerUpdate.Invoke(mTotalAnswerTime + mAnswerTimer + (Now() - _lastTimestamp));
      break;
    case QuestionStatus::PROCESS_ANSWER:
      if (MarkerControl* m = mCurrentAnswer.get()) {
        const float now = Now();
        mAnswerTimer += now - _lastTimestamp;
        _lastTimestamp = now;
        processAnswer(*m);
      } else {
        // The answer's marker went before it was judged: wait for another (a fly level's
        // clock keeps running meanwhile).
        mStatus = QuestionStatus::WAIT_FOR_ANSWER;
      }
      break;
    default:
      break;
  }
  // Frames on demand: these states move on in the next frame; a fly level's clock runs.
  switch (mStatus) {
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
  if (mStatus == QuestionStatus::FINISHED) return;
  // Held during a pause: the next question comes when the play continues.
  if (mStatus == QuestionStatus::PAUSED) {
    _state_before_pause = QuestionStatus::NEXT;
    return;
  }
  doNextQuestion();
}

void QuestionManager::doNextQuestion() {
  if (!mQuestionnaire || !mLevelDef) return;
  const bool more = mQuestionnaire->nextRandomQuestion(mLevelDef->LevelDifficulty);
  if (!more && !IsFly()) {
    doFinish();
    return;
  }
  clearAnswers();
  if (uiSpotlight) uiSpotlight->HideAll();
  if (uiAskedPlace) uiAskedPlace->Hide();
  askQuestion();
  mAnswerTimer = 0;
  _lastTimestamp = Now();
  mStatus = QuestionStatus::WAIT_FOR_ANSWER;
}

void QuestionManager::askQuestion() {
  switch (LevelType()) {
    case QuestionType::AANWIJZEN:
    case QuestionType::VLIEGEN:
      if (uiQuestions)
        uiQuestions->SetMainTextFadeIn(mQuestionnaire->getQuestion(LevelType()), kQuestionFadeIn, 0);
      break;
    case QuestionType::MEERKEUZE: {
      if (uiQuestions)
        uiQuestions->SetMainTextFadeIn(mQuestionnaire->getQuestion(LevelType()), kQuestionFadeIn, 0);
      if (MarkerControl* marker = CurrentQuestionMarker()) {
        marker->DoHighLight(0);
        if (uiAskedPlace) uiAskedPlace->Show(*marker, MapMarkers);
        questionToAnswer.Invoke(marker, true);
      }
      const std::vector<QuestionPtr> answers = MultipleChoiceAnswers();
      const QuestionPtr& current = mQuestionnaire->getCurrentQuestion();
      if (uiChoiceButtons && current) {
        if (Transform* parent = uiChoiceButtons->transform().parent()) parent->gameObject().SetActive(true);
        uiChoiceButtons->SetAnswers(answers, *current);
      }
      break;
    }
    case QuestionType::TYPEN:
      break;
  }
}

// The line-up of getOtherAnswers, without alternatives that no answer button could stand
// for (no marker) and without a second button of the same name or place; topped up from the
// other questions so that the panel still offers four when it can.
std::vector<QuestionPtr> QuestionManager::MultipleChoiceAnswers() const {
  const QuestionPtr& current = mQuestionnaire->getCurrentQuestion();
  if (!current) return {};
  std::vector<QuestionPtr> kept{current};
  const auto offerable = [&kept](const QuestionPtr& q) {
    if (!q || !q->marker) return false;
    for (const QuestionPtr& k : kept) {
      if (k == q || Text::EqualsIgnoreCase(k->mQuestion, q->mQuestion)) return false;
      if (k->mMapAnswer == q->mMapAnswer && q->mMapAnswer != MapName::CUSTOM) return false;
    }
    return true;
  };
  for (const QuestionPtr& q : mQuestionnaire->getOtherAnswers(kAnswerButtons)) {
    if (q != current && offerable(q)) kept.push_back(q);
  }
  if (static_cast<int32_t>(kept.size()) < kAnswerButtons) {
    std::vector<QuestionPtr> rest =
        mQuestionnaire->getOtherQuestions(static_cast<int32_t>(mQuestionnaire->mQuestions.size()));
    Shuffle::ArrayList(rest);
    for (const QuestionPtr& q : rest) {
      if (static_cast<int32_t>(kept.size()) >= kAnswerButtons) break;
      if (offerable(q)) kept.push_back(q);
    }
  }
  Shuffle::ArrayList(kept);
  return kept;
}

void QuestionManager::Listen(const SignalMessage& message) {
  const auto* event = dynamic_cast<const MarkerEvent*>(&message);
  if (!event) return;
  MarkerControl* marker = event->marker.get();
  if (!marker) {
    Log::Info("message).marker == null:" + ToString(mStatus));
    if (mStatus == QuestionStatus::WAIT_FIRST_TOUCH) {
      Log::Info("received:");
      mStatus = QuestionStatus::START;
    }
    return;
  }
  const QuestionType type = LevelType();
  if (type != QuestionType::AANWIJZEN && type != QuestionType::VLIEGEN) return;
  Log::Info((type == QuestionType::AANWIJZEN ? "marker clicked:" : "marker entered:") + marker->ToString());
  mCurrentAnswer = marker->ref<MarkerControl>();
  if (mStatus == QuestionStatus::WAIT_FOR_ANSWER) mStatus = QuestionStatus::PROCESS_ANSWER;
}

void QuestionManager::ReceiveMultipleChoiceAnswer(MarkerControl& marker) {
  if (LevelType() != QuestionType::MEERKEUZE) return;
  Log::Info(marker.ToString());
  mCurrentAnswer = marker.ref<MarkerControl>();
  if (mStatus == QuestionStatus::WAIT_FOR_ANSWER) mStatus = QuestionStatus::PROCESS_ANSWER;
}

void QuestionManager::processAnswer(MarkerControl& m) {
  const float now = Now();
  const bool repeat = std::any_of(mActiveTouchedAnswers.begin(), mActiveTouchedAnswers.end(),
                                  [&m](const Ref<MarkerControl>& given) { return given.Is(&m); });
  if (repeat) {
    if (ZoTouchButton* button = TouchButtonOf(m))
      button->EnterStateNegativeOrPositive(false, FeedbackDuraton);
    _lastTimestamp = now;
    mStatus = QuestionStatus::WAIT_FOR_ANSWER;
    mCurrentAnswer.reset();
    return;
  }
  mActiveTouchedAnswers.push_back(m.ref<MarkerControl>());

  if (mQuestionnaire->CheckAnswer(m.mapName, m.gameObject().name)) {
    Log::Info("Correct! " + m.gameObject().name);
    mQuestionnaire->registerAnswerTime(mAnswerTimer);
    mTotalAnswerTime += mAnswerTimer;
    ++mLevelDef->LevelScore;
    goodFeedback(m);
    mStatus = QuestionStatus::IN_FEEDBACK;
    if (uiQuestions) uiQuestions->MainTextFadeOut(kQuestionFadeOut, 0);
    Invoke(&QuestionManager::NextQuestionAfterDelay, FeedbackDuraton * 0.5f + 0.25f);
    if (LevelType() == QuestionType::MEERKEUZE) {
      if (MarkerControl* asked = CurrentQuestionMarker()) asked->DoHighLight(FeedbackDuraton * 0.5f);
    }
    QuestionAnswered.Invoke(&m, true);
    return;
  }

  Log::Info("InCorrect :-( " + m.gameObject().name);
  ++mCountFalses;
  wrongFeedback(m);
  if (IsFly() || mCountFalses <= kWrongAnswersAllowed) {
    _lastTimestamp = now;
    mStatus = QuestionStatus::WAIT_FOR_ANSWER;
    return;
  }
  showRightAnswer();
  mQuestionnaire->registerAnswerTime(mAnswerTimer);
  mStatus = QuestionStatus::IN_FEEDBACK;
  mTotalAnswerTime += mAnswerTimer;
  if (uiQuestions) uiQuestions->MainTextFadeOut(kQuestionFadeOut, 0);
  Invoke(&QuestionManager::NextQuestionAfterDelay, FeedbackDuraton * 2);
  QuestionAnswered.Invoke(&m, false);
}

void QuestionManager::goodFeedback(MarkerControl& m) {
  if (uiQuestions)
    uiQuestions->SetSubTextAndFadeOut("Goed.", Color::green(), kLineFadeOut, FeedbackDuraton * 0.5f);
  MarkerControl* burstAt = LevelType() == QuestionType::MEERKEUZE ? CurrentQuestionMarker() : &m;
  if (SfxFeedback && burstAt)
    SfxFeedback->ShootStarsDelayed(burstAt->transform().position(), kBurstDelay, false);
  if (ZoTouchButton* button = TouchButtonOf(m))
    button->EnterStateNegativeOrPositive(true, FeedbackDuraton * 0.25f);
  if (LevelType() == QuestionType::MEERKEUZE && uiChoiceButtons) uiChoiceButtons->MarkAnswer(m, true);
}

void QuestionManager::wrongFeedback(MarkerControl& m) {
  if (!uiQuestions) return;
  const bool choice = LevelType() == QuestionType::MEERKEUZE;
  const std::string text = choice ? "Niet goed." : getAnsweredAsString(m);
  uiQuestions->SetSubTextAndFadeOut(text, Color::red(), kLineFadeOut, FeedbackDuraton);
  if (ZoTouchButton* button = TouchButtonOf(m)) button->EnterStateNegativeOrPositive(false, FeedbackDuraton);
  if (choice && uiChoiceButtons) uiChoiceButtons->MarkAnswer(m, false);
  // The name chosen by mistake shows where its place lies, on the map beside the asked one.
  if (choice && uiSpotlight) {
    const Question* chosen = QuestionOf(m);
    if (MarkerControl* place = chosen ? chosen->marker.get() : nullptr) {
      if (uiAskedPlace) uiAskedPlace->Undim(*place);
      uiSpotlight->Show(*place, chosen->mQuestion, Color::red(), FeedbackDuraton, false, false);
    }
  }
  // The place touched by mistake says what it is, where it is (not for every place a
  // helicopter flies over).
  if (LevelType() == QuestionType::AANWIJZEN && uiSpotlight) {
    if (const Question* touched = QuestionOf(m))
      uiSpotlight->Show(m, touched->mQuestion, Color::red(), FeedbackDuraton, false, false);
  }
}

const Question* QuestionManager::QuestionOf(const MarkerControl& m) const {
  if (!mQuestionnaire) return nullptr;
  for (const QuestionPtr& q : mQuestionnaire->mQuestions) {
    const bool answers =
        m.mapName == MapName::CUSTOM
            ? q->mMapAnswer == MapName::CUSTOM && Text::EqualsIgnoreCase(q->mQuestion, m.gameObject().name)
            : q->mMapAnswer == m.mapName;
    if (answers) return q.get();
  }
  return nullptr;
}

std::string QuestionManager::getAnsweredAsString(const MarkerControl& m) const {
  if (const Question* q = QuestionOf(m)) {
    const std::string name = Text::Format(QuestionPhrase::getAnswerByType(q->mPhraseType), q->mQuestion);
    if (!name.empty()) return Text::Format("Nee, dat is {0}.", name);
  }
  return "Nee, dat is niet goed.";
}

void QuestionManager::showRightAnswer() {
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
    asked->DoHighLight(FeedbackDuraton);
  }
  // Named on the map until the next question, and brought into view when it is off it.
  // Only the right place keeps a name.
  const QuestionPtr& current = mQuestionnaire->getCurrentQuestion();
  if (uiSpotlight && current) {
    uiSpotlight->HideAll();
    uiSpotlight->Show(*asked, current->mQuestion, Color::yellow(), FeedbackDuraton * 2, false, true);
  }
}

void QuestionManager::doFinish() {
  mStatus = QuestionStatus::FINISHED;
  if (uiAskedPlace) uiAskedPlace->Hide();
  if (uiQuestions) {
    uiQuestions->SetMainText(GetLevelWelcomeMessage());
    uiQuestions->SetSubTextAndFadeOut("Alles beantwoord.", Color::black(), kLineFadeOut,
                                      kFinishedLineSeconds);
  }
  if (mLevelDef && mQuestionnaire) {
    // One time for the play, in the whole seconds the player sees (the pace clock, the end
    // panel, the score list): they then all agree, and so do the stars.
    const float timed = WholeSeconds(mQuestionnaire->getTotalAnswerTime());
    mLevelDef->RegisterResult(mQuestionnaire->getQuestionsAmount(), mQuestionnaire->getCorrect(),
                              mQuestionnaire->getAttempts(), timed);
  }
  if (uiChoiceButtons) uiChoiceButtons->gameObject().SetActive(false);
  QuestionsFinished.Invoke();
  for (const Ref<MarkerControl>& ref : MapMarkers) {
    if (MarkerControl* m = ref.get()) m->EnableCollider(false);
  }
}

std::string QuestionManager::GetLevelWelcomeMessage() const {
  if (mQuestionnaire) return Questionnaire::getQuestionTitle(mQuestionnaire->mQuestionName);
  return mLevelDef ? Questionnaire::getQuestionTitle(mLevelDef->mQuestionCode) : std::string();
}

int32_t QuestionManager::CountActiveQuestions(const std::vector<QuestionPtr>& questions,
                                              const LevelDef& levelDef) {
  return static_cast<int32_t>(
      std::count_if(questions.begin(), questions.end(), [&levelDef](const QuestionPtr& q) {
        return q && !q->IsDeactive && (q->difficulty & levelDef.LevelDifficulty) != 0;
      }));
}

std::string QuestionManager::GetScoreFeedback(const std::string& format) const {
  if (!mQuestionnaire) return Text::Format(format, 0, 0);
  return Text::Format(format, mQuestionnaire->getCorrect(), mQuestionnaire->getQuestionsAmount());
}

std::string QuestionManager::GetScoreFlyingFeedback(const std::string& format) const {
  return Text::Format(format, mQuestionnaire ? mQuestionnaire->getCorrect() : 0);
}

void QuestionManager::sfxShootingStars(int32_t stars) {
  if (!mQuestionnaire) return;
  float delay = 0;
  for (const QuestionPtr& q : mQuestionnaire->mQuestions) {
    if (!SfxFeedback) return;
    MarkerControl* marker = q->marker.get();
    if (!marker) {
      Log::Error("Marker for " + q->mQuestion + " not found!");
      continue;
    }
    const Vector3 at = marker->transform().position();
    SfxFeedback->ShootStarsDelayed(at, delay, false);
    if (stars > 1) {
      SfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 5, false);
      SfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 8, false);
    }
    if (stars > 2) {
      SfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 10, false);
      SfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 7, false);
      SfxFeedback->ShootStarsDelayed(at, delay + 2 * Random::value(), false);
    }
    SfxFeedback->ShootStarsDelayed(at, delay + Random::value() * 3, false);
    delay += Random::value() * 0.4f;
  }
}

float QuestionManager::WholeSeconds(float seconds) {
  return static_cast<float>(Text::RoundHalfEven(seconds));
}

float QuestionManager::GetAnswerTimeSoFar() const {
  if (mStatus == QuestionStatus::WAIT_FOR_ANSWER || mStatus == QuestionStatus::PROCESS_ANSWER)
    return mTotalAnswerTime + mAnswerTimer + (Now() - _lastTimestamp);
  if (mStatus == QuestionStatus::PAUSED && (_state_before_pause == QuestionStatus::WAIT_FOR_ANSWER ||
                                            _state_before_pause == QuestionStatus::PROCESS_ANSWER))
    return mTotalAnswerTime + mAnswerTimer;
  return mTotalAnswerTime;
}

void QuestionManager::clearAnswers() {
  mActiveTouchedAnswers.clear();
  mCountFalses = 0;
}
