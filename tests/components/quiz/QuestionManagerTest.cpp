#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "components/audio/SfxController.h"
#include "components/map/MarkerControl.h"
#include "components/map/MarkerEvent.h"
#include "components/map/MarkerTemplate.h"
#include "components/motion/FadeAlpha.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/LevelEntry.h"
#include "rules/quiz/QuizFixture.h"
#include "support/LogCapture.h"

namespace {
constexpr float kFrame = 1.0f / 60;

// Records the bursts the quiz asks for instead of showing them.
class RecordingStars : public SfxController {
 public:
  struct Burst {
    Vector3 position;
    float delay;
  };
  std::vector<Burst> bursts;
  void ShootStarsDelayed(Vector3 position, float delay, bool) override {
    bursts.push_back({position, delay});
  }
};

// Keeps every trigger it is given readable: no transition consumes one.
std::shared_ptr<const AnimatorController> ProbeGraph() {
  auto g = std::make_shared<AnimatorController>("Probe");
  g->AddBool("Idle", true).AddBool("Disabled").AddBool("Pressed");
  for (const char* t : {"Highlight", "Positive", "Negative", "Canceled", "Strong", "Strong2"})
    g->AddTrigger(t);
  g->AddState("Idle");
  return g;
}

// A game scene as the level play controller leaves it: the quiz on the "GameLevel" root with
// its question panel and star controller, and the map's markers gathered and switched off.
struct QuizScene : QuizFixture {
  Engine engine;
  Scene* scene = nullptr;
  QuestionManager* quiz = nullptr;
  UIMainAndSub* panel = nullptr;
  RecordingStars* stars = nullptr;
  Prefab markerTemplate = MakeMarkerTemplate();
  std::vector<MarkerControl*> markers;
  std::optional<LevelEntry> level;
  int started = 0, finished = 0;
  std::vector<PlayResult> results;
  struct Answered {
    MarkerControl* marker;
    bool correct;
  };
  std::vector<Answered> answered;
  std::vector<MarkerControl*> asked;
  std::vector<float> timer;

  void SetUp() override {
    QuizFixture::SetUp();
    engine.AddSystem<TweenSystem>(engine);
    engine.sceneManager().Register("Game", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Game");
    scene = engine.sceneManager().activeScene();
    GameObject& root = scene->CreateGameObject("GameLevel");
    quiz = &root.AddComponent<QuestionManager>();
    quiz->questioningStarted.AddListener([this] { ++started; });
    quiz->questionsFinished.AddListener([this](const PlayResult& result) {
      ++finished;
      results.push_back(result);
    });
    quiz->questionAnswered.AddListener([this](MarkerControl* m, bool c) { answered.push_back({m, c}); });
    quiz->questionToAnswer.AddListener([this](MarkerControl* m, bool) { asked.push_back(m); });
    quiz->questioningTimerUpdate.AddListener([this](float t) { timer.push_back(t); });

    panel = &scene->CreateUIObject("UIQuestions").AddComponent<UIMainAndSub>();
    for (UI::Text** line : {&panel->mainText, &panel->subText}) {
      *line = &scene->CreateUIObject("Line", &panel->transform()).AddComponent<UI::Text>();
      (*line)->gameObject().AddComponent<FadeAlpha>();
    }
    quiz->uiQuestions = panel;
    stars = &scene->CreateGameObject("StarBursts").AddComponent<RecordingStars>();
    quiz->sfxFeedback = stars;
  }

  // Markers named after places, under a holder, each at its own spot.
  void MakeMarkers(const std::vector<std::string>& names, bool custom = false) {
    GameObject& holder = scene->CreateGameObject("friesland_markers");
    holder.SetActive(false);
    for (const std::string& name : names) {
      GameObject& m = Instantiate(markerTemplate, *scene, &holder.transform());
      m.name = name;
      m.transform().localPosition = {static_cast<float>(markers.size()) * 10, 5, 0};
      auto* control = m.GetComponent<MarkerControl>();
      if (custom) control->mapName = MapName::CUSTOM;
      // As the scene builder wires the markers it makes.
      control->chosen.AddListener(
          [this](MarkerControl& chosen, MarkerChoice how) { quiz->OnMarkerChosen(chosen, how); });
      markers.push_back(control);
    }
    holder.SetActive(true);
    for (MarkerControl* m : markers) {
      m->marker->GetComponent<Animator>()->SetController(ProbeGraph());
      m->gameObject().SetActive(false);
    }
  }
  int32_t Init(QuestionType type, QuestionName questionnaire = QuestionName::WAAR_FRIESLAND,
               bool editMode = false) {
    level = LevelEntry{{3, 1}, "Friesland", 1, questionnaire, type, 3};
    return quiz->Init(*level, markers, editMode);
  }
  // Friesland: four places of difficulty 1 and one of difficulty 2 (Dokkum).
  int32_t InitFriesland(QuestionType type = QuestionType::AANWIJZEN) {
    MakeMarkers({"drachten", "leeuwarden", "franeker", "ijsselmeer", "dokkum"});
    return Init(type);
  }
  void Start() {
    quiz->GameStart();
    Step();
  }

  MarkerControl* Find(const std::string& name) const {
    for (MarkerControl* m : markers) {
      if (m->gameObject().name == name) return m;
    }
    return nullptr;
  }
  MarkerControl* AskedMarker() const {
    return quiz->MarkerOf(*quiz->GetQuestionnaire()->GetCurrentQuestion());
  }
  std::vector<MarkerControl*> WrongMarkers() const {
    std::vector<MarkerControl*> wrong;
    for (MarkerControl* m : markers) {
      if (m != AskedMarker() && m->inplay()) wrong.push_back(m);
    }
    return wrong;
  }
  // A touch through the marker itself: it broadcasts through the chain.
  // The player's choice of the marker as the level takes it: a tap, or a flight over it.
  void Touch(MarkerControl* m) {
    const bool fly = quiz->level() && quiz->level()->IsFlyLevel();
    m->OnChosen(fly ? MarkerChoice::FlownOver : MarkerChoice::Tapped);
    Step();
  }
  Animator& Look(MarkerControl* m) { return *m->marker->GetComponent<Animator>(); }
  float Now() const { return engine.time().time; }
  // The expected question line: IJsselmeer is a lake, the rest of the places are towns.
  std::string Asked(const std::string& town, const std::string& lake) const {
    const std::string& name = quiz->GetQuestionnaire()->GetCurrentQuestion()->name;
    return name == "IJsselmeer" ? lake : Text::Format(town, name);
  }
  const std::string& Main() const { return panel->mainText->text; }
  const std::string& Sub() const { return panel->subText->text; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
};

TEST_F(QuizScene, InitLinksMarkersAndCountsTheLevelsQuestions) {
  MakeMarkers({"drachten", "leeuwarden", "franeker", "ijsselmeer", "dokkum", "lemmer_oud"});
  LogCapture log;
  panel->mainText->text = "old";
  EXPECT_EQ(Init(QuestionType::AANWIJZEN), 4);
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FIRST_TOUCH);
  EXPECT_EQ(Main(), "");
  for (const char* name : {"drachten", "leeuwarden", "franeker", "ijsselmeer"}) {
    EXPECT_TRUE(Find(name)->gameObject().activeSelf()) << name;
    EXPECT_TRUE(Find(name)->inplay()) << name;
  }
  // Another level's place: shown small and out of play; a marker of no question stays off.
  MarkerControl* dokkum = Find("dokkum");
  EXPECT_TRUE(dokkum->gameObject().activeSelf());
  EXPECT_FALSE(dokkum->inplay());
  EXPECT_EQ(dokkum->size, MarkerSize::S);
  EXPECT_FALSE(Find("lemmer_oud")->gameObject().activeSelf());

  const Questionnaire& q = *quiz->GetQuestionnaire();
  for (const QuestionPtr& question : q.questions) {
    if (question->name == "Drachten") {
      EXPECT_EQ(quiz->MarkerOf(*question), Find("drachten"));
    }
    if (question->name == "Harlingen") {
      EXPECT_TRUE(question->isInactive);
      EXPECT_EQ(quiz->MarkerOf(*question), nullptr);
    }
  }
  EXPECT_TRUE(log.Contains("Marker for Question with mapname HARLINGEN not found."));
  EXPECT_EQ(QuestionManager::CountActiveQuestions(q.questions, level->difficulty), 4);
}

TEST_F(QuizScene, EditModeCountsEveryQuestionWithAMarker) {
  MakeMarkers({"drachten", "dokkum"});
  EXPECT_EQ(Init(QuestionType::AANWIJZEN, QuestionName::WAAR_FRIESLAND, true), 2);
  EXPECT_TRUE(Find("dokkum")->inplay());
}

TEST_F(QuizScene, TwoCustomQuestionsFindTheMarkersOfTheirOwnNames) {
  std::vector<QuestionMark> records(2);
  records[0].name = "Oude Haven";
  records[1].name = "Nieuwe Brug";
  for (QuestionMark& r : records) {
    r.marker = "custom";
    r.level = 1;
  }
  JsonFile::WriteList<QuestionMark>(records,
                                    Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND));
  MakeMarkers({"nieuwe brug", "oude haven"}, true);
  LogCapture log;
  EXPECT_EQ(Init(QuestionType::AANWIJZEN), 2);
  int linked = 0;
  for (const QuestionPtr& q : quiz->GetQuestionnaire()->questions) {
    if (q->mapAnswer != MapName::CUSTOM) continue;
    ASSERT_NE(quiz->MarkerOf(*q), nullptr) << q->name;
    EXPECT_TRUE(Text::EqualsIgnoreCase(quiz->MarkerOf(*q)->gameObject().name, q->name));
    ++linked;
  }
  EXPECT_EQ(linked, 2);
  EXPECT_TRUE(log.Contains("custom marker with oude haven added."));

  // The answered-as line names a custom place by its question.
  Start();
  MarkerControl* wrong = WrongMarkers().at(0);
  Touch(wrong);
  EXPECT_EQ(Sub(), "Nee, dat is " +
                       std::string(wrong->gameObject().name == "oude haven" ? "Oude Haven" : "Nieuwe Brug") +
                       ".");
}

TEST_F(QuizScene, ATryOutStartsTheQuizOnceAndAChoiceBeforeTheStartIsNoAnswer) {
  InitFriesland();
  Touch(Find("drachten"));
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FIRST_TOUCH) << "nothing asked yet";
  quiz->GameTryOut();
  EXPECT_EQ(quiz->status(), QuestionStatus::START);
  Step();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_EQ(Main(), Asked("Waar is de plaats {0}?", "Waar is het IJsselmeer?"));
  EXPECT_FLOAT_EQ(panel->mainText->color.a, 0);
  Wait(0.3f);
  EXPECT_FLOAT_EQ(panel->mainText->color.a, 1);

  // Once running, a try-out does not start it again.
  quiz->GameTryOut();
  Step();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
}

TEST_F(QuizScene, AStartBeforeInitStartsNothing) {
  quiz->GameStart();
  Step(3);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(quiz->status(), QuestionStatus::NONE);
}

TEST_F(QuizScene, TryOutStartsOnlyAWaitingQuiz) {
  InitFriesland();
  quiz->GameTryOut();
  EXPECT_EQ(quiz->status(), QuestionStatus::START);
  Step();
  EXPECT_EQ(started, 1);
  quiz->GameTryOut();
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
}

TEST_F(QuizScene, RightAnswerScoresShootsStarsAndAsksTheNextAfterTheFeedback) {
  InitFriesland();
  Start();
  MarkerControl* right = AskedMarker();
  const QuestionPtr question = quiz->GetQuestionnaire()->GetCurrentQuestion();
  Wait(1.0f);
  LogCapture log;
  Touch(right);
  EXPECT_TRUE(log.Contains("marker clicked:" + right->ToString()));
  EXPECT_TRUE(log.Contains("Correct! " + right->gameObject().name));
  EXPECT_EQ(quiz->status(), QuestionStatus::IN_FEEDBACK);
  EXPECT_EQ(Sub(), "Goed.");
  EXPECT_EQ(panel->subText->color, Color::green());
  EXPECT_EQ(quiz->play()->score(), 1);
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].marker, right);
  EXPECT_TRUE(answered[0].correct);
  ASSERT_EQ(stars->bursts.size(), 1u);
  EXPECT_FLOAT_EQ(stars->bursts[0].delay, 0.1f);
  EXPECT_EQ(stars->bursts[0].position, right->transform().position());
  EXPECT_TRUE(Look(right).IsTriggerSet("Positive"));
  // Counted from when the question stood: its line faded in over 0.25 s.
  EXPECT_NEAR(question->timedAnswer, 0.75f + kFrame, 2 * kFrame);
  EXPECT_NEAR(quiz->GetAnswerTimeSoFar(), question->timedAnswer, 1e-6);

  Wait(1.15f);
  EXPECT_EQ(quiz->status(), QuestionStatus::IN_FEEDBACK);
  Wait(0.15f);
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  const QuestionPtr next = quiz->GetQuestionnaire()->GetCurrentQuestion();
  EXPECT_NE(next, question);
  // The new question counts its own wrong answers: a wrong place is its first.
  Touch(WrongMarkers().at(0));
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_EQ(next->faultCount, 1);
  EXPECT_EQ(panel->subText->color, Color::red());
}

TEST_F(QuizScene, ThirdWrongMarkerShowsTheRightPlaceAndMovesOnAfterFourSeconds) {
  InitFriesland();
  Start();
  MarkerControl* right = AskedMarker();
  const QuestionPtr question = quiz->GetQuestionnaire()->GetCurrentQuestion();
  const std::vector<MarkerControl*> wrong = WrongMarkers();
  ASSERT_EQ(wrong.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    Touch(wrong[i]);
    const std::string name = wrong[i]->gameObject().name;
    EXPECT_EQ(Sub(), name == "ijsselmeer" ? std::string("Nee, dat is het IJsselmeer.")
                                          : "Nee, dat is " + Questionnaire::FirstLetterToUpper(name) + ".");
    EXPECT_EQ(panel->subText->color, Color::red());
    EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
    EXPECT_TRUE(Look(wrong[i]).IsTriggerSet("Negative"));
    EXPECT_TRUE(answered.empty());
  }
  Touch(wrong[2]);
  const float settledAt = Now();
  EXPECT_EQ(Sub(), "Dit is het goede antwoord.");
  EXPECT_EQ(panel->subText->color, Color::yellow());
  EXPECT_EQ(Main(), "");
  EXPECT_TRUE(Look(right).IsTriggerSet("Highlight"));
  EXPECT_NEAR(right->timedLookEnd(), settledAt + 5, 1e-4);
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].marker, wrong[2]);
  EXPECT_FALSE(answered[0].correct);
  EXPECT_EQ(question->faultCount, 3);
  EXPECT_TRUE(stars->bursts.empty());

  Wait(3.9f);
  EXPECT_EQ(quiz->status(), QuestionStatus::IN_FEEDBACK);
  Wait(0.15f);
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_NE(quiz->GetQuestionnaire()->GetCurrentQuestion(), question);
}

TEST_F(QuizScene, TheSameWrongMarkerTwiceOnlyShowsTheNegativeLook) {
  InitFriesland();
  Start();
  MarkerControl* wrong = WrongMarkers().at(0);
  const QuestionPtr question = quiz->GetQuestionnaire()->GetCurrentQuestion();
  Touch(wrong);
  const std::string line = Sub();
  Look(wrong).ResetTrigger("Negative");
  panel->subText->text = "";
  Touch(wrong);
  EXPECT_EQ(question->answeredCount, 1);
  EXPECT_EQ(question->faultCount, 1);
  EXPECT_EQ(Sub(), "");
  EXPECT_TRUE(Look(wrong).IsTriggerSet("Negative"));
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_FALSE(line.empty());
}

TEST_F(QuizScene, PausedTimeIsNotAnsweringTime) {
  InitFriesland();
  Start();
  Wait(1.0f);
  quiz->GamePause();
  EXPECT_EQ(quiz->status(), QuestionStatus::PAUSED);
  quiz->GamePause();  // a second pause changes nothing
  Wait(10.0f);
  quiz->GameContinue();
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  quiz->GameContinue();  // outside a pause: nothing
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  Wait(0.5f);
  const QuestionPtr question = quiz->GetQuestionnaire()->GetCurrentQuestion();
  Touch(AskedMarker());
  EXPECT_NEAR(question->timedAnswer, 1.25f + kFrame, 2 * kFrame);  // less its line's fade-in
}

TEST_F(QuizScene, APauseDuringFeedbackHoldsTheNextQuestion) {
  InitFriesland();
  Start();
  Touch(AskedMarker());
  const QuestionPtr question = quiz->GetQuestionnaire()->GetCurrentQuestion();
  ASSERT_TRUE(quiz->IsPlaying());
  quiz->GamePause();
  Wait(3.0f);
  EXPECT_EQ(quiz->status(), QuestionStatus::PAUSED);
  EXPECT_EQ(quiz->GetQuestionnaire()->GetCurrentQuestion(), question);
  quiz->GameContinue();
  Step();
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_NE(quiz->GetQuestionnaire()->GetCurrentQuestion(), question);
}

TEST_F(QuizScene, AllSettledFinishesWithTheTitleAndRegistersTheResult) {
  InitFriesland();
  Start();
  Touch(WrongMarkers().at(0));
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER) << i;
    Touch(AskedMarker());
    if (i < 3) Wait(1.3f);
  }
  Wait(1.2f);
  EXPECT_EQ(finished, 0);
  Wait(0.1f);
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Main(), "Plaatsen in Friesland");
  EXPECT_FLOAT_EQ(panel->mainText->color.a, 1);
  EXPECT_EQ(Sub(), "Alles beantwoord.");
  EXPECT_EQ(panel->subText->color, Color::black());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].level, (LevelId{3, 1}));
  EXPECT_EQ(results[0].questions, 4);
  EXPECT_EQ(results[0].correct, 4);
  EXPECT_EQ(results[0].answers, 5);
  // The play's time in the whole seconds the player is shown.
  EXPECT_EQ(results[0].seconds, std::nearbyint(quiz->GetQuestionnaire()->GetTotalAnswerTime()));
  EXPECT_EQ(quiz->play()->state(), LevelPlay::State::Finished);
  EXPECT_EQ(quiz->play()->score(), 4);
  EXPECT_EQ(quiz->GetScoreFeedback("{0}/{1}"), "4/4");
  for (MarkerControl* m : markers) EXPECT_FALSE(m->marker->GetComponent<Collider2D>()->enabled());
  Wait(2.6f);
  EXPECT_FLOAT_EQ(panel->subText->color.a, 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(QuizScene, FlyLevelsNeverSettleWrongAndRunUntilTheTimeIsOver) {
  InitFriesland(QuestionType::VLIEGEN);
  Start();
  EXPECT_EQ(Main(), Asked("Ga naar {0}!", "Ga naar het IJsselmeer!"));
  LogCapture log;
  for (int i = 0; i < 5; ++i) Touch(WrongMarkers().at(static_cast<size_t>(i % 3)));
  EXPECT_TRUE(log.Contains("marker entered:" + WrongMarkers().at(0)->ToString()));
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_TRUE(answered.empty());

  Wait(1.0f);
  const float spent = quiz->GetAnswerTimeSoFar();
  EXPECT_NEAR(timer.back(), spent, 1e-4);
  Touch(AskedMarker());
  const float settled = quiz->GetAnswerTimeSoFar();
  EXPECT_GT(settled, 0.75f);  // the clock started once the first place was shown
  Wait(1.25f);
  timer.clear();
  Wait(1.0f);
  EXPECT_NEAR(timer.back(), settled + 1.0f, 2 * kFrame);

  // Pass after pass: the deal never runs out by itself.
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER) << i;
    Touch(AskedMarker());
    Wait(1.3f);
  }
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(quiz->GetScoreFlyingFeedback("{0}"), "7");

  // Time over during the feedback: finished for good.
  Touch(AskedMarker());
  quiz->NoFlyTimeLeft();
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_EQ(Sub(), "Alles beantwoord.");
  Wait(1.5f);
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_EQ(finished, 1);
}

TEST_F(QuizScene, EveryStartCountsThePlayFromNothing) {
  InitFriesland(QuestionType::VLIEGEN);
  Start();
  Touch(WrongMarkers().at(0));
  Touch(AskedMarker());
  EXPECT_EQ(quiz->play()->score(), 1);
  EXPECT_EQ(quiz->play()->mistakes(), 1);
  Wait(1.5f);
  Start();  // as edit mode's try-out starts again
  EXPECT_EQ(quiz->play()->score(), 0);
  EXPECT_EQ(quiz->play()->mistakes(), 0);
  Touch(AskedMarker());
  EXPECT_EQ(quiz->play()->score(), 1);
}

struct ChoiceScene : QuizScene {
  GameObject* holder = nullptr;
  UIMultipleChoice* choices = nullptr;
  std::vector<MarkerControl*> buttons;
  void SetUp() override {
    QuizScene::SetUp();
    holder = &scene->CreateUIObject("UIMultipleChoiceHolder");
    holder->rectTransform()->sizeDelta = {1080, 900};
    GameObject& p = scene->CreateUIObject("UIMultipleChoice", &holder->transform());
    choices = &p.AddComponent<UIMultipleChoice>();
    choices->questionManager = quiz;
    for (int i = 0; i < 4; ++i) {
      GameObject& button = scene->CreateUIObject("Answer" + std::to_string(i), &p.transform());
      buttons.push_back(&button.AddComponent<MarkerControl>());
      choices->choiceAnswers.push_back(
          &scene->CreateUIObject("Text", &button.transform()).AddComponent<UI::Text>());
    }
    holder->SetActive(false);
    quiz->uiChoiceButtons = choices;
  }
  MarkerControl* RightButton() const {
    for (MarkerControl* b : buttons) {
      if (b->gameObject().activeSelf() &&
          b->mapName == quiz->GetQuestionnaire()->GetCurrentQuestion()->mapAnswer)
        return b;
    }
    return nullptr;
  }
  MarkerControl* WrongButton() const {
    for (MarkerControl* b : buttons) {
      if (b->gameObject().activeSelf() && b != RightButton()) return b;
    }
    return nullptr;
  }
  std::vector<std::string> ButtonTexts() const {
    std::vector<std::string> texts;
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->gameObject().activeSelf()) texts.push_back(choices->choiceAnswers[i]->text);
    }
    return texts;
  }
};

TEST_F(ChoiceScene, AsksWithFourPlacesThatHaveMarkersAndIgnoresTheMap) {
  InitFriesland(QuestionType::MEERKEUZE);
  Start();
  MarkerControl* place = AskedMarker();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(Main(), Asked("Welke plaats is dit?", "Welk meer is dit?"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], place);
  EXPECT_TRUE(Look(place).IsTriggerSet("Highlight"));
  // Friesland has dozens of questions, only five with a marker: four of those, no other.
  const std::vector<std::string> texts = ButtonTexts();
  const std::set<std::string> withMarker{"Drachten", "Leeuwarden", "Franeker", "IJsselmeer", "Dokkum"};
  EXPECT_EQ(texts.size(), 4u);
  for (const std::string& text : texts) EXPECT_EQ(withMarker.count(text), 1u) << text;
  ASSERT_NE(RightButton(), nullptr);

  Touch(place);  // a map marker is no answer here
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_TRUE(answered.empty());

  choices->EnterAnswer(WrongButton());
  Step();
  EXPECT_EQ(Sub(), "Niet goed.");
  choices->EnterAnswer(RightButton());
  Step();
  EXPECT_EQ(Sub(), "Goed.");
  ASSERT_EQ(stars->bursts.size(), 1u);
  EXPECT_EQ(stars->bursts[0].position, place->transform().position());
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_TRUE(answered[0].correct);
  EXPECT_NEAR(place->timedLookEnd(), Now() + 1.0f, 1e-4);
}

TEST_F(ChoiceScene, ADoubledRowIsNotOfferedTwice) {
  InitFriesland(QuestionType::MEERKEUZE);
  Questionnaire& q = *quiz->GetQuestionnaire();
  for (const QuestionPtr& original : std::vector<QuestionPtr>(q.questions)) {
    if (!quiz->MarkerOf(*original)) continue;
    auto copy = std::make_shared<Question>(*original);
    q.questions.push_back(copy);
  }
  for (int round = 0; round < 4; ++round) {
    Start();
    const std::vector<std::string> texts = ButtonTexts();
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
    EXPECT_EQ(texts.size(), 4u);
  }
}

TEST_F(ChoiceScene, ThirdWrongButtonShowsTheRightPlaceAndTheEndHidesThePanel) {
  MakeMarkers({"drachten", "leeuwarden", "franeker", "ijsselmeer"});
  Init(QuestionType::MEERKEUZE);
  Start();
  MarkerControl* place = AskedMarker();
  std::vector<MarkerControl*> wrong;
  for (MarkerControl* b : buttons) {
    if (b != RightButton()) wrong.push_back(b);
  }
  ASSERT_EQ(wrong.size(), 3u);
  for (MarkerControl* b : wrong) {
    choices->EnterAnswer(b);
    Step();
  }
  EXPECT_EQ(Sub(), "Dit is het goede antwoord.");
  EXPECT_NEAR(place->timedLookEnd(), Now() + 2.0f, 1e-4);
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_FALSE(answered[0].correct);

  for (int i = 0; i < 3; ++i) {
    Wait(4.1f);
    choices->EnterAnswer(RightButton());
    Step();
  }
  Wait(1.3f);
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_FALSE(choices->gameObject().activeSelf());
}

TEST_F(QuizScene, ClosingShowBurstsAtEveryQuestionsPlace) {
  std::vector<std::string> names;
  for (const QuestionPtr& q : Questionnaire::GetQuestionList(QuestionName::WAAR_PROVINCIES)) {
    names.push_back(Text::ToLower(ToString(q->mapAnswer)));
  }
  ASSERT_EQ(names.size(), 12u);
  MakeMarkers(names);
  Init(QuestionType::AANWIJZEN, QuestionName::WAAR_PROVINCIES);
  struct Case {
    int stars;
    size_t bursts;
  };
  for (const Case& c : {Case{1, 24}, Case{2, 48}, Case{3, 84}}) {
    stars->bursts.clear();
    quiz->SfxShootingStars(c.stars);
    EXPECT_EQ(stars->bursts.size(), c.bursts) << c.stars;
    EXPECT_FLOAT_EQ(stars->bursts.front().delay, 0);
    for (const auto& b : stars->bursts) {
      EXPECT_GE(b.delay, 0);
      EXPECT_LE(b.delay, 10 + 12 * 0.4f);
    }
  }
  // A question whose marker is gone is skipped with an error.
  scene->DestroyImmediate(markers[0]->gameObject());
  LogCapture log;
  stars->bursts.clear();
  quiz->SfxShootingStars(3);
  EXPECT_EQ(stars->bursts.size(), 77u);
  EXPECT_TRUE(log.Contains("Marker for Groningen not found!"));
}
}  // namespace
