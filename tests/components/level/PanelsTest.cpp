#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "components/level/UIFinished.h"
#include "components/level/UIHeader.h"
#include "components/level/UIHighscores.h"
#include "components/level/UIScoreLine.h"
#include "components/level/UITimer.h"
#include "components/map/CameraHandler.h"
#include "components/map/MarkerControl.h"
#include "components/motion/FadeAlpha.h"
#include "components/quiz/UIMainAndSub.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/documents/JsonDocument.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/PlayResult.h"
#include "rules/quiz/Question.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {
constexpr float kFrame = 1.0f / 60;

// An empty game scene with tweens and a main camera with its handler.
struct PanelScene : ::testing::Test {
  TempDataFolder folder;
  Engine engine;
  Scene* scene = nullptr;
  CameraHandler* cameraHandler = nullptr;

  void SetUp() override {
    FilePrefs::Instance().DeleteAll();
    engine.sceneManager().Register("Game", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Game");
    scene = engine.sceneManager().activeScene();
    engine.AddSystem<TweenSystem>(engine);
    GameObject& cam = scene->CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -100};
    cam.AddComponent<Camera>();
    cameraHandler = &cam.AddComponent<CameraHandler>();
    cameraHandler->setZoom(20);
  }
  void TearDown() override { FilePrefs::Instance().DeleteAll(); }

  UI::Text& Text(const std::string& name, Transform* parent, const std::string& text = "") {
    UI::Text& t = scene->CreateUIObject(name, parent).AddComponent<UI::Text>();
    t.text = text;
    return t;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
};

// --- header and countdown ---

struct HeaderScene : PanelScene {
  UIHeader* header = nullptr;
  UITimer* timer = nullptr;
  Animator* redFrame = nullptr;
  void SetUp() override {
    PanelScene::SetUp();
    header = &scene->CreateUIObject("UIHeader").AddComponent<UIHeader>();
    header->levelName = &Text("LevelName", &header->transform());
    header->levelScore = &Text("LevelScore", &header->transform(), "9/9");
    GameObject& frame = scene->CreateUIObject("TimeFrame", &header->transform());
    timer = &frame.AddComponent<UITimer>();
    GameObject& red = scene->CreateUIObject("RedFrame", &frame.transform());
    redFrame = &red.AddComponent<Animator>(AnimatorGraphs::Countdown());
    timer->redFrame = &red;
    timer->timerLabel = &Text("TimerLabel", &frame.transform());
    header->timeFrame = timer;
  }
};

TEST_F(HeaderScene, ShowsTheScoreAndTheCountdownOnceItRuns) {
  Step();
  EXPECT_EQ(header->levelScore->text, "");
  EXPECT_FALSE(timer->gameObject().activeSelf());
  header->SetLevelName("Friesland");
  EXPECT_EQ(header->levelName->text, "Friesland");

  header->UpdateTimer(12);
  EXPECT_TRUE(timer->gameObject().activeSelf());
  EXPECT_EQ(timer->timerLabel->text, "12");
  header->UpdateTimer(10.5f);
  EXPECT_EQ(timer->timerLabel->text, "10.5");
  header->UpdateScore("3");
  EXPECT_EQ(header->levelScore->text, "3");
  EXPECT_TRUE(timer->gameObject().activeSelf()) << "the countdown stays in sight when a place is reached";

  // Without a score text neither the score nor the countdown is touched.
  header->levelScore = nullptr;
  header->UpdateTimer(5);
  EXPECT_EQ(timer->timerLabel->text, "10.5");
  header->UpdateScore("4");
}

TEST_F(HeaderScene, AnimatorHearsTheCountdownOncePerSecond) {
  Step();
  header->UpdateTimer(11);
  Step();
  EXPECT_FLOAT_EQ(redFrame->GetFloat("interval"), 11);
  for (float half : {10.5f, 10.6f}) {
    timer->UpdateTime(half);
    Step();
    EXPECT_FLOAT_EQ(redFrame->GetFloat("interval"), 11) << half;
  }
  for (int left = 10; left >= 0; --left) {
    timer->UpdateTime(static_cast<float>(left));
    Step(3);
    EXPECT_FLOAT_EQ(redFrame->GetFloat("interval"), static_cast<float>(left));
    EXPECT_FLOAT_EQ(timer->timeLeftWas, static_cast<float>(left));
  }
}

// --- the two-line panel ---

struct TwoLineScene : PanelScene {
  UIMainAndSub* panel = nullptr;
  void SetUp() override {
    PanelScene::SetUp();
    panel = &scene->CreateUIObject("UIQuestions").AddComponent<UIMainAndSub>();
    panel->mainText = &Text("MainText", &panel->transform());
    panel->subText = &Text("SubText", &panel->transform());
    panel->mainText->gameObject().AddComponent<FadeAlpha>();
    panel->subText->gameObject().AddComponent<FadeAlpha>();
  }
  float MainAlpha() const { return panel->mainText->color.a; }
  float SubAlpha() const { return panel->subText->color.a; }
};

TEST_F(TwoLineScene, NullTextsLeaveTheLinesAlone) {
  panel->SetMainText("Waar is de plaats Drachten?");
  panel->SetSubText("Goed.", Color::green());
  panel->SetMainText(nullptr);
  panel->SetSubText(nullptr, Color::red());
  EXPECT_EQ(panel->mainText->text, "Waar is de plaats Drachten?");
  EXPECT_EQ(panel->subText->text, "Goed.");
  EXPECT_EQ(panel->subText->color, Color::green());
  panel->ClearTexts();
  EXPECT_EQ(panel->mainText->text, "");
  EXPECT_EQ(panel->subText->text, "");
}

TEST_F(TwoLineScene, LinesFadeOnTheirOwnTimes) {
  Step();
  panel->SetMainTextFadeIn("Waar is de plaats Drachten?", 0.25f, 0);
  EXPECT_FLOAT_EQ(MainAlpha(), 0);
  Wait(0.1f);
  EXPECT_GT(MainAlpha(), 0.1f);
  EXPECT_LT(MainAlpha(), 0.9f);
  Wait(0.2f);
  EXPECT_FLOAT_EQ(MainAlpha(), 1);

  panel->SetSubTextAndFadeOut("Goed.", Color::green(), 0.5f, 1);
  Wait(0.9f);
  EXPECT_FLOAT_EQ(SubAlpha(), 1);
  Wait(0.7f);
  EXPECT_FLOAT_EQ(SubAlpha(), 0);

  panel->MainTextFadeOut(0.5f, 0);
  Wait(0.6f);
  EXPECT_FLOAT_EQ(MainAlpha(), 0);
  // A line set after its fade-out is seen (the final title).
  panel->SetMainText("Plaatsen in Friesland");
  EXPECT_FLOAT_EQ(MainAlpha(), 1);
  panel->SetSubText("Alles beantwoord.", Color::black());
  EXPECT_FLOAT_EQ(SubAlpha(), 1);
}

// --- the answer panel ---

struct ChoiceScene : PanelScene {
  GameObject* holder = nullptr;
  UIMultipleChoice* panel = nullptr;
  std::vector<GameObject*> buttons;

  void SetUp() override {
    PanelScene::SetUp();
    holder = &scene->CreateUIObject("UIMultipleChoiceHolder");
    holder->rectTransform()->sizeDelta = {1080, 540};
    GameObject& p = scene->CreateUIObject("UIMultipleChoice", &holder->transform());
    p.rectTransform()->anchoredPosition = {200, 40};
    panel = &p.AddComponent<UIMultipleChoice>();
    for (int i = 0; i < 4; ++i) {
      GameObject& button = scene->CreateUIObject("Answer" + std::to_string(i), &p.transform());
      button.AddComponent<MarkerControl>();
      panel->choiceAnswers.push_back(&Text("Text", &button.transform()));
      buttons.push_back(&button);
    }
  }
  // A place on the map, its identity from its name unless it is a custom one.
  MarkerControl& Place(const std::string& name, Vector3 at, bool custom = false) {
    GameObject& o = scene->CreateGameObject(name);
    o.transform().localPosition = at;
    auto& m = o.AddComponent<MarkerControl>();
    if (custom) m.mapName = MapName::CUSTOM;
    return m;
  }
  // A question of the place and its marker, as the quiz hands them to the panel.
  static UIMultipleChoice::Answer Ask(const std::string& name, MapName answer, MarkerControl* place) {
    return {std::make_shared<Question>(1, name, PhraseType::PLAATS, answer, QuestionAlignment::CENTER),
            place};
  }
  // The panel filled with the answers, answer `asked` the question.
  void Show(const std::vector<UIMultipleChoice::Answer>& answers, size_t asked) {
    panel->SetAnswers(answers, *answers[asked].question, answers[asked].place);
  }
  MarkerControl& ButtonMarker(int i) {
    return *buttons[static_cast<size_t>(i)]->GetComponent<MarkerControl>();
  }
};

TEST_F(ChoiceScene, FillsAButtonPerAnswerAndHidesTheRest) {
  const std::vector<UIMultipleChoice::Answer> four = {
      Ask("Drachten", MapName::DRACHTEN, &Place("drachten", {1, 1, 0})),
      Ask("Oude Haven", MapName::CUSTOM, &Place("oude haven", {2, 2, 0}, true)),
      Ask("Sneek", MapName::SNEEK, &Place("sneek", {3, 3, 0})),
      Ask("Dokkum", MapName::DOKKUM, &Place("dokkum", {4, 4, 0})),
  };
  LogCapture log;
  Show(four, 0);
  EXPECT_TRUE(log.Contains("answers 4,  buttons: 4"));
  const char* names[] = {"DRACHTEN", "oude haven", "SNEEK", "DOKKUM"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(buttons[i]->activeSelf());
    EXPECT_EQ(buttons[i]->name, names[i]);
    EXPECT_EQ(panel->choiceAnswers[i]->text, four[i].question->name);
    EXPECT_EQ(ButtonMarker(i).mapName, four[i].place->mapName);
    EXPECT_TRUE(ButtonMarker(i).inplay());
  }

  const std::vector<UIMultipleChoice::Answer> three(four.begin(), four.begin() + 3);
  Show(three, 2);
  EXPECT_TRUE(log.Contains("answers 3,  buttons: 4"));
  EXPECT_TRUE(buttons[2]->activeSelf());
  EXPECT_FALSE(buttons[3]->activeSelf());
}

TEST_F(ChoiceScene, SlidesAwayFromThePlaceAndAimsTheCamera) {
  MarkerControl& place = Place("drachten", {10, 20, 0});
  const UIMultipleChoice::Answer answer = Ask("Drachten", MapName::DRACHTEN, &place);
  Question& q = *answer.question;
  q.choicePanelAtLeft = true;
  q.choicePanelAtLow = false;
  Show({answer}, 0);
  EXPECT_FLOAT_EQ(panel->verticalOffsetRealignment, 300);
  EXPECT_FLOAT_EQ(panel->verticalLowPosition, 40);
  Wait(1.6f);
  const Vector2 high = panel->gameObject().rectTransform()->anchoredPosition;
  EXPECT_NEAR(high.x, -200, 1e-3);
  EXPECT_NEAR(high.y, 340, 1e-3);
  EXPECT_NEAR(cameraHandler->aim().x, 10, 1e-3);
  EXPECT_NEAR(cameraHandler->aim().y, 45, 1e-3);

  // Measured once: the low position stays 40 although the panel now stands higher.
  q.choicePanelAtLeft = false;
  q.choicePanelAtLow = true;
  Show({answer}, 0);
  Wait(1.6f);
  const Vector2 low = panel->gameObject().rectTransform()->anchoredPosition;
  EXPECT_NEAR(low.x, 200, 1e-3);
  EXPECT_NEAR(low.y, 40, 1e-3);
  EXPECT_NEAR(cameraHandler->aim().y, -5, 1e-3);
}

TEST_F(ChoiceScene, ShowCorrectHighlightsTheButtonsOfThatPlace) {
  for (GameObject* button : buttons) button->AddComponent<Animator>(AnimatorGraphs::TouchButton());
  // Re-take the animators that the markers look for when they wake.
  for (int i = 0; i < 4; ++i)
    ButtonMarker(i).markerAnimator = buttons[i]->GetComponent<Animator>()->ref<Animator>();
  const std::vector<UIMultipleChoice::Answer> answers = {
      Ask("Drachten", MapName::DRACHTEN, &Place("drachten", {})),
      Ask("Sneek", MapName::SNEEK, &Place("sneek", {}))};
  Show(answers, 0);
  panel->ShowCorrect(MapName::SNEEK);
  Step();
  EXPECT_EQ(buttons[1]->GetComponent<Animator>()->GetCurrentStateName(0), "Highlight");
  EXPECT_NE(buttons[0]->GetComponent<Animator>()->GetCurrentStateName(0), "Highlight");
  EXPECT_NEAR(ButtonMarker(1).timedLookEnd(), engine.time().time - kFrame + 2.5f, 1e-4);
}

// --- end of level ---

struct FinishedScene : PanelScene {
  UIFinished* panel = nullptr;
  GameObject* progress = nullptr;
  GameObject* highscore = nullptr;
  void SetUp() override {
    PanelScene::SetUp();
    panel = &scene->CreateUIObject("UIFinished").AddComponent<UIFinished>();
    for (int i = 0; i < 3; ++i) {
      GameObject& star = scene->CreateUIObject("Star" + std::to_string(i), &panel->transform());
      star.AddComponent<Animator>(AnimatorGraphs::Star());
      star.SetActive(false);
      panel->stars.push_back(&star);
    }
    panel->mainText = &Text("Title", &panel->transform());
    panel->subText = &Text("Message", &panel->transform());
    panel->subText2 = &Text("Time", &panel->transform());
    progress = &scene->CreateUIObject("ProgressButton", &panel->transform());
    highscore = &scene->CreateUIObject("HighscoreButton", &panel->transform());
    panel->buttonProgress = progress;
    panel->buttonHighscore = highscore;
  }
  // The game time at which each star first shows, or -1.
  std::vector<float> ShowTimes(float seconds) {
    std::vector<float> at(3, -1);
    const float start = engine.time().time;
    for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
      Step();
      for (size_t i = 0; i < 3; ++i) {
        if (at[i] < 0 && panel->stars[i]->activeSelf()) at[i] = engine.time().time - start;
      }
    }
    return at;
  }
};

TEST_F(FinishedScene, StarsPopInOneAfterAnother) {
  struct Case {
    int amount;
    float star0, star1, star2;
  };
  const Case cases[] = {{1, 0.6f, -1, -1}, {2, 0.8f, 1.0f, -1}, {3, 0.6f, 0.8f, 1.0f}, {0, -1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    for (GameObject* star : panel->stars) star->SetActive(false);
    panel->SetStars(c.amount);
    const std::vector<float> at = ShowTimes(1.3f);
    const float expected[] = {c.star0, c.star1, c.star2};
    for (size_t i = 0; i < 3; ++i) {
      if (expected[i] < 0) {
        EXPECT_EQ(at[i], -1) << "star " << i;
      } else {
        EXPECT_NEAR(at[i], expected[i], 1.5f * kFrame) << "star " << i;
        EXPECT_NE(panel->stars[i]->GetComponent<Animator>()->GetCurrentStateName(0), "Hidden");
      }
    }
  }
}

TEST_F(FinishedScene, StarsToHideGoAtOnceAndOtherAmountsLeaveThem) {
  for (GameObject* star : panel->stars) star->SetActive(true);
  panel->SetStars(2);
  EXPECT_FALSE(panel->stars[2]->activeSelf());
  EXPECT_TRUE(panel->stars[0]->activeSelf());  // until its moment: as the scene left it

  panel->stars[0]->SetActive(true);
  panel->stars[1]->SetActive(false);
  Wait(1.2f);
  for (int amount : {-1, 4}) {
    panel->stars[1]->SetActive(false);
    panel->SetStars(amount);
    Wait(1.2f);
    EXPECT_TRUE(panel->stars[0]->activeSelf());
    EXPECT_FALSE(panel->stars[1]->activeSelf());
  }
}

TEST_F(FinishedScene, FillsTheResultAndTheScoreButtonThatSuitsTheLevel) {
  const LevelEntry point{{3, 1}, "Friesland", 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3};
  panel->Show(PlayResult::Of(point, 10, 10, 10, 12));
  EXPECT_EQ(panel->mainText->text, "UITSTEKEND");
  EXPECT_EQ(panel->subText->text, "10 in één keer goed");
  EXPECT_EQ(panel->subText2->text, "Tijd: 00:12");
  EXPECT_TRUE(progress->activeSelf());
  EXPECT_FALSE(highscore->activeSelf());
  Wait(1.2f);
  for (GameObject* star : panel->stars) EXPECT_TRUE(star->activeSelf());

  const LevelEntry fly{{3, 5}, "rondvlucht", 1, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 20};
  panel->Show(PlayResult::Of(fly, 10, 3, 3, 30));
  EXPECT_EQ(panel->subText->text, "3 plaatsen bezocht");
  EXPECT_FALSE(progress->activeSelf());
  EXPECT_TRUE(highscore->activeSelf());

  // Nothing answered: the stars keep their scene state.
  const LevelEntry none{{3, 2}, "Friesland", 1, QuestionName::WAAR_FRIESLAND, QuestionType::MEERKEUZE, 3};
  panel->stars[0]->SetActive(true);
  panel->Show(PlayResult::Of(none, 0, 0, 0, 0));
  Wait(1.2f);
  EXPECT_EQ(panel->mainText->text, "UITSTEKEND");
  EXPECT_TRUE(panel->stars[0]->activeSelf());
}

// --- score lines and the score list ---

TEST(UIScoreLineTest, TimeStyle) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{75, "1:15"}, {45.5f, "46 sec."}, {44.5f, "44 sec."}, {0, "0 sec."},
                        {60, "1:0"},  {125, "2:5"},       {119.6f, "2:0"}};
  for (const Case& c : cases) EXPECT_EQ(UIScoreLine::TimeStyle(c.seconds), c.text) << c.seconds;
}

struct ListScene : PanelScene {
  UIHighscores* list = nullptr;
  GameObject* first = nullptr;
  RectTransform* content = nullptr;
  std::vector<Sprite> backgrounds = std::vector<Sprite>(3);

  void SetUp() override {
    PanelScene::SetUp();
    for (size_t i = 0; i < backgrounds.size(); ++i) backgrounds[i].name = "line_bg_" + std::to_string(i);
    list = &scene->CreateUIObject("UIHighscores").AddComponent<UIHighscores>();
    list->header = &Text("Header", &list->transform());
    list->backIcon = &scene->CreateUIObject("BackIcon", &list->transform());
    list->noScoreText = &scene->CreateUIObject("NoScoreText", &list->transform());
    list->noScoreText->SetActive(false);
    GameObject& c = scene->CreateUIObject("Content", &list->transform());
    content = c.rectTransform();
    content->sizeDelta = {600, 0};
    list->contentHolder = content;
    first = &scene->CreateUIObject("FirstLine", &c.transform());
    first->rectTransform()->anchoredPosition = {0, -10};
    list->firstLine = first;
    list->lineTemplate = [this](Scene& s, Transform* parent) -> GameObject& {
      GameObject& line = s.CreateUIObject("ScoreLine", parent);
      line.AddComponent<UI::Image>();
      auto& score = line.AddComponent<UIScoreLine>();
      score.date = &Text("Date", &line.transform());
      score.label = &Text("Label", &line.transform());
      score.score = &Text("Score", &line.transform());
      for (const Sprite& b : backgrounds) score.backgrounds.push_back(&b);
      return line;
    };
  }
  const LevelEntry level{{3, 1}, "Friesland", 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3};
  static void StoreRecords(const std::vector<ProgressStatItem>& records) {
    FilePrefs::Instance().SetString("progress3,1", JsonDocument::ToJson(records));
  }
  static void StoreProgress(int count) {
    std::vector<ProgressStatItem> records;
    for (int i = 0; i < count; ++i) records.emplace_back(i, 10, 10, 8, 75.0f + static_cast<float>(i));
    StoreRecords(records);
  }
  int ActiveLines() const {
    int n = 0;
    for (const auto& line : list->linePool().lines()) n += line->activeSelf() ? 1 : 0;
    return n;
  }
  static std::string BackgroundOf(const UIScoreLine* line) {
    return line->GetComponent<UI::Image>()->sprite->name;
  }
};

TEST_F(ListScene, AtMostFiftyLines32UnitsApart) {
  StoreProgress(60);
  list->Init(&level);
  ASSERT_EQ(list->scoreLines().size(), 50u);
  EXPECT_EQ(ActiveLines(), 50);
  EXPECT_FLOAT_EQ(content->rect().height, 1600);
  EXPECT_FLOAT_EQ(content->rect().width, 600);
  for (size_t i : {size_t{0}, size_t{1}, size_t{49}}) {
    const RectTransform* rect = list->scoreLines()[i]->gameObject().rectTransform();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -10 - 32.0f * static_cast<float>(i));
    EXPECT_EQ(rect->parent(), &content->gameObject().transform());
  }
  EXPECT_EQ(list->header->text, "Scores Friesland");
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(list->noScoreText->activeSelf());
  EXPECT_FALSE(list->backIcon->activeSelf());
  EXPECT_EQ(list->scoreLines()[0]->label->text, "8/10 in 1:15");
}

TEST_F(ListScene, BackgroundsTakeTurnsAndTheLatestPlayStandsOut) {
  std::vector<ProgressStatItem> records;
  for (int i = 0; i < 5; ++i) records.emplace_back(i, 10, 10, 8, 75.0f);
  records[3].m = true;
  StoreRecords(records);
  list->ShowProgress(level);
  const char* expected[] = {"line_bg_0", "line_bg_1", "line_bg_2", "line_bg_0", "line_bg_1"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(BackgroundOf(list->scoreLines()[i]), expected[i]) << i;
  const UIScoreLine& latest = *list->scoreLines()[3];
  EXPECT_EQ(latest.label->text, "<color=yellow><b>8/10 in 1:15</b></color>");
  EXPECT_EQ(latest.score->text, "<color=yellow><b>" + std::to_string(records[3].s) + "</b></color>");
  EXPECT_EQ(latest.date->text, "<color=yellow><b>" + records[3].GetShortDateToString() + "</b></color>");
  EXPECT_EQ(list->scoreLines()[2]->label->text, "8/10 in 1:15");
}

TEST_F(ListScene, SecondOpeningReusesLinesAndHidesTheSurplus) {
  StoreProgress(5);
  list->ShowProgress(level);
  const std::vector<UIScoreLine*> before = list->scoreLines();

  std::vector<HighscoreItem> highscores;
  LevelProgress::RaiseHighscore(highscores, 3, QuestionName::WAAR_FRIESLAND, 12);
  LevelProgress::RaiseHighscore(highscores, 1, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, 7);
  FilePrefs::Instance().SetString("highscoreslocal", JsonDocument::ToJson(highscores));
  list->Init(nullptr);
  EXPECT_EQ(list->linePool().lines().size(), 5u);
  ASSERT_EQ(list->scoreLines().size(), 2u);
  EXPECT_EQ(list->scoreLines()[0], before[0]);
  EXPECT_EQ(list->scoreLines()[1], before[1]);
  EXPECT_EQ(ActiveLines(), 2);
  EXPECT_FLOAT_EQ(list->scoreLines()[1]->gameObject().rectTransform()->anchoredPosition.y, -42);
  EXPECT_EQ(list->header->text, "Topscores");
  EXPECT_TRUE(list->backIcon->activeSelf());
  const UIScoreLine& top = *list->scoreLines()[0];
  EXPECT_EQ(top.label->text, "Plaatsen in Friesland");
  EXPECT_EQ(top.score->text, "12");
  EXPECT_EQ(top.date->text, highscores[0].GetShortDateToString());
  EXPECT_FLOAT_EQ(content->rect().height, 64);
}

TEST_F(ListScene, EmptyListShowsOnlyTheNotice) {
  list->ShowProgress(level);
  EXPECT_TRUE(list->scoreLines().empty());
  EXPECT_TRUE(list->noScoreText->activeSelf());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FLOAT_EQ(content->rect().height, 0);
}
}  // namespace
