#include <gtest/gtest.h>

#include <algorithm>

#include "components/audio/SoundManager.h"
#include "components/level/HighscoreManager.h"
#include "components/level/UIHeader.h"
#include "components/level/UITimer.h"
#include "components/map/EditHooks.h"
#include "components/map/HeliControl.h"
#include "components/map/MapControl.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerEvent.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/Levels.h"
#include "scenes/GamePlayFixture.h"
#include "scenes/MenuScene.h"
#include "support/LogCapture.h"

namespace {

// Stands in for the edit controller: the level play controller knows it only by its base.
class FakeEditManager : public EditManagerBase {
 public:
  void Init(LevelDef&, Questionnaire*, Transform*, MapControl*) override {}
  void OnMarkerSelected(MarkerControl&) override {}
};

struct GameLevelTest : GamePlay {
  GameObject* Holder(const std::string& name) {
    for (GameObject* h : level->markersHolders)
      if (h->name == name) return h;
    return nullptr;
  }
  MarkerControl* MarkerIn(const std::string& holder, const std::string& name) {
    GameObject* h = Holder(holder);
    GameObject* m = h ? Below(*h, name) : nullptr;
    return m ? m->GetComponent<MarkerControl>() : nullptr;
  }
};

struct LevelParameter : GamePlay, ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LevelParameter, NamesTheLevelOrFallsBackToFrieslandPointAt) {
  const auto [param, expected] = GetParam();
  Open(param);
  ASSERT_NE(level->levelDef, nullptr);
  EXPECT_EQ(level->levelDef->Hash(), expected);
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
  if (std::string(expected) == "3,1") {
    EXPECT_EQ(level->levelDef->questionType, QuestionType::AANWIJZEN);
    EXPECT_EQ(level->levelMarkerHolder->gameObject().name, "friesland_markers");
  }
}

INSTANTIATE_TEST_SUITE_P(Parameters, LevelParameter,
                         ::testing::Values(std::pair{"", "3,1"}, std::pair{"3", "3,1"},
                                           std::pair{"abc,1", "3,1"}, std::pair{"3,x", "3,1"},
                                           std::pair{"99,1", "3,1"}, std::pair{"2,1,7", "2,1"},
                                           std::pair{"4,2", "4,2"}));

TEST_F(GameLevelTest, LoadShowsOnlyTheLevelsMapAndHolder) {
  Open("2,1");
  ASSERT_NE(level->levelMapControl, nullptr);
  EXPECT_EQ(level->levelMapControl->gameObject().name, Text::ToLower(ToString(Levels::GetWorldDef(2)->map)));
  EXPECT_TRUE(level->levelMapControl->inplay);
  int activeHolders = 0;
  for (GameObject* holder : level->markersHolders) activeHolders += holder->activeSelf() ? 1 : 0;
  EXPECT_EQ(activeHolders, 1);
  EXPECT_TRUE(level->levelMarkerHolder->gameObject().activeSelf());
  for (const char* hidden :
       {"UIAtPlay", "UIMultipleChoiceHolder", "UIPaused", "UIFinished", "UIHighscores", "UIOepsNoQuestions"})
    EXPECT_FALSE(Object(hidden).activeSelf()) << hidden;
  EXPECT_EQ(TextOf("LevelName").text, Levels::GetWorldDef(2)->worldName);
}

// Only the opening world's markers are made with the scene; a world loaded later gets its
// markers then, and the questions find them.
TEST_F(GameLevelTest, AWorldLoadedLaterGetsItsMarkersThen) {
  Open("3,1");
  const std::string other =
      Text::ReplaceAll(Text::ToLower(ToString(Levels::GetWorldDef(2)->map)), "_map", "_markers");
  ASSERT_NE(Holder(other), nullptr);
  EXPECT_EQ(Holder(other)->transform().childCount(), 0);
  level->LoadLevel(*Levels::GetLevelDef(1, 2));
  ASSERT_NE(level->levelMarkerHolder, nullptr);
  EXPECT_EQ(level->levelMarkerHolder->gameObject().name, other);
  EXPECT_GT(level->levelMarkerHolder->childCount(), 0);
  EXPECT_EQ(level->questionManager->mapMarkers.size(),
            static_cast<size_t>(level->levelMarkerHolder->childCount()));
}

TEST_F(GameLevelTest, FlyLevelTakesItsFlightTimeAndEachPlaceBuysItsStraightFlightLessAFee) {
  Open("2,5");
  ASSERT_EQ(level->levelDef->questionType, QuestionType::VLIEGEN);
  EXPECT_FLOAT_EQ(level->timeToPlay, 60);

  struct Won {
    float leg;
    int32_t before;
    float won;
  };
  for (const Won& w : {Won{4, 0, 4}, Won{4, 10, 3.8f}, Won{2.5f, 50, 1.5f}, Won{0.5f, 40, 0}, Won{0, 0, 0}})
    EXPECT_FLOAT_EQ(GameLevel::FlyTimeWon(w.leg, w.before), w.won) << w.leg << " after " << w.before;

  // Two places reached in turn: each buys what a straight flight from the last one took.
  Start();
  const GameObject& heli = *quiz->playerHeli;
  const float speed = heli.GetComponent<HeliControl>()->speed;
  Vector2 from = heli.transform().position().xy();
  std::vector<MarkerControl*> places;
  for (const Ref<MarkerControl>& m : quiz->mapMarkers)
    if (m && m->inplay && places.size() < 2) places.push_back(m.get());
  ASSERT_EQ(places.size(), 2u);
  float expected = level->timeToPlay;
  for (size_t i = 0; i < places.size(); ++i) {
    ++level->levelDef->levelScore;  // as the quiz counts a place before it tells
    level->OnAnswered(places[i], true);
    const Vector2 at = places[i]->transform().position().xy();
    expected += GameLevel::FlyTimeWon((at - from).magnitude() / speed, static_cast<int32_t>(i));
    from = at;
    EXPECT_FLOAT_EQ(level->timeToPlay, expected) << places[i]->gameObject().name;
  }
  EXPECT_GT(level->timeToPlay, 60);
}

TEST_F(GameLevelTest, FlyCountdownRoundsHalvesToEvenAndEndsThePlayAtZero) {
  Open("3,5");
  ASSERT_EQ(level->levelDef->questionType, QuestionType::VLIEGEN);
  EXPECT_FLOAT_EQ(level->timeToPlay, 60);
  level->timeToPlay = 11;
  Start();
  UI::Text& label = TextOf("TimerLabel");
  struct Case {
    float elapsed;
    const char* shown;
  };
  for (const Case& c : {Case{8.5f, "2"}, Case{7.5f, "4"}, Case{0.4f, "11"}, Case{10.6f, "0"}}) {
    level->OnTimerUpdate(c.elapsed);
    EXPECT_EQ(label.text, c.shown) << c.elapsed;
    EXPECT_TRUE(Object("TimeFrame").activeSelf());
  }
  EXPECT_NE(quiz->status(), QuestionStatus::FINISHED);
  level->OnTimerUpdate(11);
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED);
}

TEST_F(GameLevelTest, PointAtLevelsIgnoreTheTimer) {
  Open("3,1");
  Start();
  level->OnTimerUpdate(1000);
  EXPECT_NE(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_FALSE(Object("TimeFrame").activeSelf());
}

TEST_F(GameLevelTest, WelcomeSentenceAndTheNoQuestionsPanel) {
  EXPECT_EQ(GameLevel::WelcomeText("Plaatsen in Friesland", 12),
            "Plaatsen in Friesland! Sta je klaar om er 12 te oefenen?");
  EXPECT_EQ(GameLevel::WelcomeText("Plaatsen in Friesland", 1),
            "Plaatsen in Friesland! Sta je klaar om er 1 te oefenen?");
  Open("3,1");
  level->PrepareForStartAndWelcome(1);
  EXPECT_EQ(Panel("UIStartPlay").subText->text, GameLevel::WelcomeText(quiz->GetLevelWelcomeMessage(), 1));
  EXPECT_EQ(Panel("UIStartPlay").subText->color, Color::white());
  level->PrepareForStartAndWelcome(0);
  EXPECT_FALSE(Object("UIStartPlay").activeSelf());
  EXPECT_TRUE(Object("UIOepsNoQuestions").activeSelf());
}

TEST_F(GameLevelTest, CustomQuestionOnItsOwnPlaceGetsANewMarker) {
  QuestionMark custom;
  custom.name = "Oude Haven";
  custom.level = 1;
  custom.marker = "custom";
  custom.pos = {12, 30, 0};
  custom.size = MarkerSize::L;
  custom.type = MarkerType::WATER;
  JsonFile::WriteList<QuestionMark>({custom},
                                    Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND));
  Open("3,1");
  MarkerControl* marker = MarkerIn("friesland_markers", "oude haven");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->mapName, MapName::CUSTOM);
  EXPECT_TRUE(marker->customizedMarker);
  EXPECT_EQ(marker->type, MarkerType::WATER);
  EXPECT_EQ(marker->size, MarkerSize::L);
  EXPECT_EQ(marker->transform().position(), (Vector3{12, 30, 0}));
  EXPECT_TRUE(marker->gameObject().activeSelf()) << "its question of level 1 is asked";
  EXPECT_TRUE(marker->inplay);
  bool linked = false;
  for (const QuestionPtr& q : quiz->GetQuestionnaire()->questions) linked = linked || q->marker.Is(marker);
  EXPECT_TRUE(linked);
}

TEST_F(GameLevelTest, CustomMarkerRecordsMoveBuiltInMarkersAndAddNewOnes) {
  MarkerMark moved("Leeuwarden", {5, 40, 0});
  moved.size = MarkerSize::XL;
  moved.type = MarkerType::PLACE;
  MarkerMark added("Nieuwe Plek", {-20, 10, 0});
  const std::string file = Questionnaire::GetMarkersFileName(QuestionName::WAAR_FRIESLAND);
  JsonFile::WriteList<MarkerMark>({moved, added}, file);
  Open("3,1");
  // A place that level 1 asks, so that it keeps its size in play.
  MarkerControl* leeuwarden = MarkerIn("friesland_markers", "leeuwarden");
  ASSERT_NE(leeuwarden, nullptr);
  EXPECT_TRUE(leeuwarden->inplay);
  EXPECT_EQ(leeuwarden->transform().position(), (Vector3{5, 40, 0}));
  const Vector3 scale = MarkerMark::GetMarkerScaleBySizeAndType(MarkerSize::XL, MarkerType::PLACE);
  ASSERT_GT(scale.magnitude(), 0);
  EXPECT_EQ(leeuwarden->transform().localScale, scale);
  MarkerControl* fresh = MarkerIn("friesland_markers", "Nieuwe Plek");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->transform().position(), (Vector3{-20, 10, 0}));
  EXPECT_FALSE(fresh->gameObject().activeSelf()) << "collected and switched off; no question asks for it";
}

TEST_F(GameLevelTest, UnreadableCustomDocumentsLeaveTheBuiltInMarkers) {
  FilePrefs::Instance().SetString(Questionnaire::GetMarkersFileName(QuestionName::WAAR_FRIESLAND) + ".json",
                                  "{oops");
  FilePrefs::Instance().SetString(Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND) + ".json",
                                  "[1,2");
  Open("3,1");
  EXPECT_GT(level->levelMarkerHolder->childCount(), 10);
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
}

// Leaving a level stores the highscore list back; a list that did not read is not lost by it.
TEST_F(GameLevelTest, AnUnreadableHighscoreListIsKeptWhenTheSceneStoresTheList) {
  const std::string cut = R"({"Items":[{"s":14,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":"2025)";
  FilePrefs::Instance().SetString("highscoreslocal", cut);
  LogCapture log;
  Open("3,1");
  inject->PressKey(Key::Escape);
  Step(3);
  ASSERT_EQ(activeName(), "Menu");
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetString("highscoreslocal"), "{\"Items\":[]}");
  EXPECT_EQ(stored.GetString("highscoreslocal.unreadable"), cut);
  EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const LogCapture::Line& line) {
    return line.level == LogLevel::Warning && line.text.find("highscoreslocal") != std::string::npos;
  }));
}

TEST_F(GameLevelTest, EditModePreparesTheMarkersAndKeepsTheQuizOff) {
  GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  SceneLoaderAsync::SetParam("level", "3,1", true);
  SceneLoaderAsync::SetParam("editmode", "y", false);
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  GameObject& editObject = active().CreateGameObject("EditManager");
  editObject.SetActive(false);
  auto* editor = &editObject.AddComponent<FakeEditManager>();
  level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
  level->editManager = editor;
  Step();
  EXPECT_TRUE(level->IsEditMode());
  EXPECT_FALSE(quiz->enabled());
  EXPECT_TRUE(editObject.activeSelf());
  EXPECT_FALSE(Object("UIStartPlay").activeSelf());
  EXPECT_FALSE(Object("UIHeader").activeSelf()) << "the play header belongs to play mode";
  int prepared = 0, markers = 0;
  for (const Ref<MarkerControl>& ref : quiz->mapMarkers) {
    ++markers;
    prepared += ref && ref->editManager.Is(editor) ? 1 : 0;
  }
  EXPECT_GT(markers, 0);
  EXPECT_EQ(prepared, markers);
}

TEST_F(GameLevelTest, PauseHoldsThePlayAndContinueResumesIt) {
  Open("3,1");
  level->OnPaused();
  EXPECT_FALSE(Object("UIPaused").activeSelf()) << "nothing to pause before the play";
  Start();
  ASSERT_TRUE(WaitForQuestion());
  TapUI(Object("PauseButton"));
  Step();
  EXPECT_EQ(quiz->status(), QuestionStatus::PAUSED);
  EXPECT_TRUE(Object("UIPaused").activeSelf());
  EXPECT_FALSE(TextOf("SubLine").text.empty()) << "a break sentence";
  TapUI(Object("ContinueButton"));
  Step();
  EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
  EXPECT_FALSE(Object("UIPaused").activeSelf());
}

TEST_F(GameLevelTest, FinishedFlyLevelUpdatesTheHighscoresAndNoProgress) {
  Open("3,5");
  level->timeToPlay = 11;  // a short flight
  Start();
  int reached = 0;
  while (reached < 3 && WaitForQuestion(2)) {
    // Reached as the helicopter reaches a place: its marker through the chain.
    SignalChain(*Find(GameScene::kGameLevel)).Broadcast(MarkerEvent(Asked()->marker, true));
    Step();
    ++reached;
  }
  ASSERT_EQ(reached, 3);
  // 11 s and what the three places bought; the clock stood while each was praised.
  Wait(level->timeToPlay + 3 * quiz->feedbackDuration);
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  Step(2);
  EXPECT_TRUE(Object("UIFinished").activeSelf());
  EXPECT_TRUE(Object("HighscoreButton").activeSelf());
  EXPECT_FALSE(Object("ProgressButton").activeSelf());
  EXPECT_EQ(level->levelDef->levelHighScore, 3);
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetInt("3,5LevelHighScore", -1), 3);
  EXPECT_NE(stored.GetString("highscoreslocal").find("\"Items\""), std::string::npos);
  EXPECT_FALSE(stored.HasKey("progress3,5"));
}

TEST_F(GameLevelTest, FinishedMultipleChoiceLevelAddsProgressAndNoHighscore) {
  Open("3,2");
  level->levelDef->RegisterResult(10, 9, 10, 5);
  level->OnFinished();
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_TRUE(stored.HasKey("progress3,2"));
  EXPECT_FALSE(stored.HasKey("highscoreslocal"));
  auto* highscores = Find(GameScene::kGameLevel)->GetComponent<HighscoreManager>();
  EXPECT_TRUE(highscores->GetHighscores().empty());
}

TEST_F(GameLevelTest, NextLevelLoadsThroughLoadingAndAfterTheLastReturnsToTheLevelMenu) {
  Open("3,1");
  SoundManager* sound = SoundManager::Instance(*engine);
  ASSERT_NE(sound, nullptr);
  level->PlayNextLevel();
  Step(30);
  EXPECT_EQ(SoundManager::Instance(*engine), sound) << "the first scene's sound manager lives on";
  EXPECT_EQ(engine->FindObjectsOfType<SoundManager>().size(), 1u) << "the new scene's copy removed itself";
  EXPECT_EQ(activeName(), GameScene::kName);
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,2");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "");
  ASSERT_EQ(Find(GameScene::kGameLevel)->GetComponent<GameLevel>()->levelDef, Levels::GetLevelDef(2, 3));

  const int last = Levels::HighestLevelOfWorld(3);
  SceneLoaderAsync::SetParam("level", "3," + std::to_string(last), true);
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step();
  Find(GameScene::kGameLevel)->GetComponent<GameLevel>()->PlayNextLevel();
  Step();
  EXPECT_EQ(activeName(), MenuScene::kName);
  EXPECT_EQ(SceneLoaderAsync::GetParam("showLevel"), "3");
}

}  // namespace
