/*
 * Checks how the game scene sets up a level, plays it, ends it and moves on to the next one. A
 * test first puts in place whatever the load should find, such as custom questions, marker records
 * or prefs, then opens a level through the fixture or by hand with a GameRequest, and drives it
 * with taps, stepped frames or direct calls to the controllers. Results are read from GameLevel
 * and QuestionManager, from named objects and labels in the scene, and from a separate FilePrefs
 * opened on the stored file. That order matters, because the custom documents shape the markers
 * while the level is loading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "components/audio/SoundManager.h"
#include "components/level/UIHeader.h"
#include "components/level/UITimer.h"
#include "components/map/EditHooks.h"
#include "components/map/HeliControl.h"
#include "components/map/MapControl.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerEvent.h"
#include "components/menu/UIMainMenu.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "scenes/GamePlayFixture.h"
#include "scenes/MenuScene.h"
#include "support/LogCapture.h"

namespace {

// Stands in for the edit controller: the level play controller knows it only by its base.
class FakeEditManager : public EditManagerBase {
 public:
  // Both overrides do nothing, so whatever the edit-mode test sees on the markers, the quiz and
  // the panels is done by the level itself and not by an editor.
  void Init(const LevelEntry&, Questionnaire*, Transform*, MapControl*) override {}
  void OnMarkerSelected(MarkerControl&) override {}
};

// Adds lookups by object name to the fixture. They give null when a step on the way is missing
// instead of failing there, so a test asserts on the result before using it.
struct GameLevelTest : GamePlay {
  GameObject* Holder(const std::string& name) {
    GameObject* holders = Find("MarkerHolders");
    return holders ? Below(*holders, name) : nullptr;
  }
  // Map objects carry the enum's name in lower case: GRONINGEN_MAP is sought as "groningen_map"
  // below "Maps".
  MapControl* Map(MapName map) {
    GameObject* maps = Find("Maps");
    GameObject* found = maps ? Below(*maps, Text::ToLower(ToString(map))) : nullptr;
    return found ? found->GetComponent<MapControl>() : nullptr;
  }
  MarkerControl* MarkerIn(const std::string& holder, const std::string& name) {
    GameObject* h = Holder(holder);
    GameObject* m = h ? Below(*h, name) : nullptr;
    return m ? m->GetComponent<MarkerControl>() : nullptr;
  }
};

// The game scene plays the level it was asked for and no other: without a request, or for a
// level the table lacks (which the loader and the command line refuse before), it has nothing
// to play and goes back to the main menu.
TEST_F(GameLevelTest, WithoutALevelToPlayTheSceneGoesBackToTheMainMenu) {
  for (const std::optional<GameRequest>& request :
       {std::optional<GameRequest>(), std::optional<GameRequest>(GameRequest{{99, 1}, PlayMode::Play}),
        std::optional<GameRequest>(GameRequest{{1, 3}, PlayMode::Edit})}) {
    // A capture for each case, so the error logged for one request cannot satisfy the check of the
    // next.
    LogCapture log;
    GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
    if (request) Ask(*request);
    engine->sceneManager().LoadSceneNow(GameScene::kName);
    EXPECT_EQ(Find(GameScene::kGameLevel)->GetComponent<GameLevel>()->level(), nullptr);
    // The level is already null after the load, before a frame has run; the error is looked for
    // after this first step and the menu only after two more.
    Step();
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const LogCapture::Line& line) {
      return line.level == LogLevel::Error && line.text.find("nothing to play") != std::string::npos;
    }));
    Step(2);
    ASSERT_EQ(activeName(), MenuScene::kName);
    EXPECT_TRUE(Find(MenuScene::kMainMenu)->GetComponent<UIMainMenu>()->uiMainMenu->activeSelf());
  }
}

TEST_F(GameLevelTest, PlaysTheLevelItWasAskedFor) {
  Open({4, 2});
  ASSERT_NE(level->level(), nullptr);
  // Compares addresses, not contents: the level in play has to be the very entry that Levels::Find
  // hands out.
  EXPECT_EQ(level->level(), Levels::Find({4, 2}));
  EXPECT_EQ(*level->request(), (GameRequest{{4, 2}, PlayMode::Play}));
  EXPECT_FALSE(level->IsEditMode());
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
  EXPECT_EQ(level->levelMarkers()->gameObject().name, "groningen_markers");
  EXPECT_EQ(level->levelMap(), Map(MapName::GRONINGEN_MAP));
}

TEST_F(GameLevelTest, LoadShowsOnlyTheLevelsMapAndHolder) {
  Open({2, 1});
  ASSERT_NE(level->levelMap(), nullptr);
  EXPECT_EQ(level->levelMap()->gameObject().name, Text::ToLower(ToString(Levels::GetWorldDef(2)->map)));
  EXPECT_TRUE(level->levelMap()->inplay);
  // Exactly one active holder, together with the level's own holder being active further on,
  // proves that every other holder is hidden. Either check alone would let a wrong holder through.
  int activeHolders = 0;
  for (Transform* holder : Find("MarkerHolders")->transform().children())
    activeHolders += holder->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(activeHolders, 1);
  EXPECT_TRUE(level->levelMarkers()->gameObject().activeSelf());
  for (const char* hidden :
       {"UIAtPlay", "UIMultipleChoiceHolder", "UIPaused", "UIFinished", "UIHighscores", "UIOepsNoQuestions"})
    EXPECT_FALSE(Object(hidden).activeSelf()) << hidden;
  EXPECT_EQ(TextOf("LevelName").text, Levels::GetWorldDef(2)->worldName);
}

// Only the opening world's markers are made with the scene; a world loaded later gets its
// markers then, and the questions find them.
TEST_F(GameLevelTest, AWorldLoadedLaterGetsItsMarkersThen) {
  Open({3, 1});
  // Builds the holder's name from the map's: GRONINGEN_MAP, for example, would become
  // "groningen_map" and then "groningen_markers".
  const std::string other =
      Text::ReplaceAll(Text::ToLower(ToString(Levels::GetWorldDef(2)->map)), "_map", "_markers");
  ASSERT_NE(Holder(other), nullptr);
  // The holder exists from the start but is empty, which makes the count after LoadLevel proof
  // that the markers were made by that call.
  EXPECT_EQ(Holder(other)->transform().childCount(), 0);
  // Fetched before LoadLevel, because levelMarkers() answers with the new holder afterwards.
  GameObject* shown = Holder("friesland_markers");
  level->LoadLevel(*Levels::Find({2, 1}), Map(MapName::NEDERLAND_MAP),
                   Holder(other)->GetComponent<MarkerHolder>());
  ASSERT_NE(level->levelMarkers(), nullptr);
  EXPECT_EQ(level->levelMarkers()->gameObject().name, other);
  EXPECT_GT(level->levelMarkers()->transform().childCount(), 0);
  EXPECT_FALSE(shown->activeSelf()) << "the holder shown before is hidden";
  // Equal sizes show that the question manager's list was made anew for this holder and keeps no
  // markers of the world shown before.
  EXPECT_EQ(level->questionManager->mapMarkers().size(),
            static_cast<size_t>(level->levelMarkers()->transform().childCount()));
}

TEST_F(GameLevelTest, FlyLevelTakesItsFlightTimeAndEachPlaceBuysItsStraightFlightLessAFee) {
  Open({2, 5});
  ASSERT_EQ(level->level()->questionType, QuestionType::VLIEGEN);
  EXPECT_FLOAT_EQ(level->timeToPlay, 60);

  struct Won {
    float leg;
    int32_t before;
    float won;
  };
  // The cases fit a fee of 0.02 s for each place reached before, with zero as the floor. After 10
  // places a leg of 4 s loses 0.2 and buys 3.8; after 50 a leg of 2.5 s loses 1 and buys 1.5;
  // after 40 a leg of 0.5 s would come to -0.3 and buys 0.
  for (const Won& w : {Won{4, 0, 4}, Won{4, 10, 3.8f}, Won{2.5f, 50, 1.5f}, Won{0.5f, 40, 0}, Won{0, 0, 0}})
    EXPECT_FLOAT_EQ(GameLevel::FlyTimeWon(w.leg, w.before), w.won) << w.leg << " after " << w.before;

  // Two places reached in turn: each buys what a straight flight from the last one took.
  Start();
  const GameObject& heli = *quiz->playerHeli;
  const float speed = heli.GetComponent<HeliControl>()->speed;
  Vector2 from = heli.transform().position().xy();
  // Read after Start and then summed by hand, so that each round also checks that the earlier
  // gains were kept.
  float expected = level->timeToPlay;
  for (int32_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(WaitForQuestion());
    MarkerControl* place = quiz->MarkerOf(*Asked());
    ASSERT_NE(place, nullptr);
    place->OnChosen(MarkerChoice::FlownOver);  // the helicopter over it
    Step();
    const Vector2 at = place->transform().position().xy();
    expected += GameLevel::FlyTimeWon((at - from).magnitude() / speed, i);
    // The next leg counts from this place, although the helicopter was not steered here: OnChosen
    // stands in for the arrival. Measuring from the helicopter's own position would give another
    // distance.
    from = at;
    EXPECT_FLOAT_EQ(level->timeToPlay, expected) << place->gameObject().name;
  }
  EXPECT_GT(level->timeToPlay, 60);
}

TEST_F(GameLevelTest, FlyCountdownRoundsHalvesToEvenAndEndsThePlayAtZero) {
  Open({3, 5});
  ASSERT_EQ(level->level()->questionType, QuestionType::VLIEGEN);
  EXPECT_FLOAT_EQ(level->timeToPlay, 60);
  // Set before Start, so the play begins with 11 s and the times left in the cases below are easy
  // to follow.
  level->timeToPlay = 11;
  Start();
  UI::Text& label = TextOf("TimerLabel");
  struct Case {
    float elapsed;
    const char* shown;
  };
  // With 11 s to play, 8.5 s elapsed leaves 2.5 and shows 2, while 7.5 leaves 3.5 and shows 4;
  // rounding halves up would show 3 for the first. The elapsed times also go back and forth, so
  // the label must follow from the value passed in and not from a running sum.
  for (const Case& c : {Case{8.5f, "2"}, Case{7.5f, "4"}, Case{0.4f, "11"}, Case{10.6f, "0"}}) {
    level->OnTimerUpdate(c.elapsed);
    EXPECT_EQ(label.text, c.shown) << c.elapsed;
    EXPECT_TRUE(Object("TimeFrame").activeSelf());
  }
  // With 10.6 s elapsed the label reads 0 but 0.4 s is left, so the play goes on. It ends on the
  // time itself, not on the rounded label.
  EXPECT_NE(quiz->status(), QuestionStatus::FINISHED);
  level->OnTimerUpdate(11);
  EXPECT_EQ(quiz->status(), QuestionStatus::FINISHED);
}

TEST_F(GameLevelTest, PointAtLevelsIgnoreTheTimer) {
  Open({3, 1});
  Start();
  // Long enough to end a fly level of 60 s many times over.
  level->OnTimerUpdate(1000);
  EXPECT_NE(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_FALSE(Object("TimeFrame").activeSelf());
}

TEST_F(GameLevelTest, WelcomeSentenceAndTheNoQuestionsPanel) {
  // The number is filled in as it is and the sentence does not change for a single question.
  EXPECT_EQ(GameLevel::WelcomeText("Plaatsen in Friesland", 12),
            "Plaatsen in Friesland! Sta je klaar om er 12 te oefenen?");
  EXPECT_EQ(GameLevel::WelcomeText("Plaatsen in Friesland", 1),
            "Plaatsen in Friesland! Sta je klaar om er 1 te oefenen?");
  Open({3, 1});
  level->PrepareForStartAndWelcome(1);
  EXPECT_EQ(Panel("UIStartPlay").subText->text, GameLevel::WelcomeText(quiz->GetLevelWelcomeMessage(), 1));
  EXPECT_EQ(Panel("UIStartPlay").subText->color, Color::white());
  // The welcome panel is open from the call with 1, so a count of 0 has to close it as well as
  // open the other panel.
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
  // Written before Open, since the custom question is picked up while the level loads.
  JsonFile::WriteList<QuestionMark>({custom},
                                    Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND));
  Open({3, 1});
  // Sought under the question's name in lower case, whereas the marker record "Nieuwe Plek" in the
  // next test is sought as it was written.
  MarkerControl* marker = MarkerIn("friesland_markers", "oude haven");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->mapName, MapName::CUSTOM);
  EXPECT_TRUE(marker->customizedMarker);
  EXPECT_EQ(marker->type, MarkerType::WATER);
  EXPECT_EQ(marker->size, MarkerSize::L);
  EXPECT_EQ(marker->transform().position(), (Vector3{12, 30, 0}));
  EXPECT_TRUE(marker->gameObject().activeSelf()) << "its question of level 1 is asked";
  EXPECT_TRUE(marker->inplay());
  // A marker on the map is not enough: at least one question must lead to this same object, or it
  // could never be answered there.
  bool linked = false;
  for (const QuestionPtr& q : quiz->GetQuestionnaire()->questions)
    linked = linked || quiz->MarkerOf(*q) == marker;
  EXPECT_TRUE(linked);
}

TEST_F(GameLevelTest, CustomMarkerRecordsMoveBuiltInMarkersAndAddNewOnes) {
  // The record names a place that has a built-in marker, so it moves and resizes that one; the
  // second record matches none and gets a marker of its own.
  MarkerMark moved("Leeuwarden", {5, 40, 0});
  moved.size = MarkerSize::XL;
  moved.type = MarkerType::PLACE;
  MarkerMark added("Nieuwe Plek", {-20, 10, 0});
  const std::string file = Questionnaire::GetMarkersFileName(QuestionName::WAAR_FRIESLAND);
  JsonFile::WriteList<MarkerMark>({moved, added}, file);
  Open({3, 1});
  // A place that level 1 asks, so that it keeps its size in play.
  MarkerControl* leeuwarden = MarkerIn("friesland_markers", "leeuwarden");
  ASSERT_NE(leeuwarden, nullptr);
  EXPECT_TRUE(leeuwarden->inplay());
  EXPECT_EQ(leeuwarden->transform().position(), (Vector3{5, 40, 0}));
  const Vector3 scale = MarkerMark::GetMarkerScaleBySizeAndType(MarkerSize::XL, MarkerType::PLACE);
  // Guards the comparison that follows, which two zero scales would pass without showing anything.
  ASSERT_GT(scale.magnitude(), 0);
  EXPECT_EQ(leeuwarden->transform().localScale, scale);
  MarkerControl* fresh = MarkerIn("friesland_markers", "Nieuwe Plek");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->transform().position(), (Vector3{-20, 10, 0}));
  EXPECT_FALSE(fresh->gameObject().activeSelf()) << "collected and switched off; no question asks for it";
}

TEST_F(GameLevelTest, UnreadableCustomDocumentsLeaveTheBuiltInMarkers) {
  // The broken text goes straight into the prefs under the file name plus ".json", because
  // JsonFile::WriteList takes records and could not leave a document cut short. One document
  // breaks off in an object, the other in a list.
  FilePrefs::Instance().SetString(Questionnaire::GetMarkersFileName(QuestionName::WAAR_FRIESLAND) + ".json",
                                  "{oops");
  FilePrefs::Instance().SetString(Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND) + ".json",
                                  "[1,2");
  Open({3, 1});
  // Neither document holds a usable record, so this many markers can only be the built-in ones.
  EXPECT_GT(level->levelMarkers()->transform().childCount(), 10);
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
}

// Only a flight's end writes the highscore list: a list that does not read stays as it is
// through a level of another kind.
TEST_F(GameLevelTest, AnUnreadableHighscoreListStaysAsItIsThroughALevel) {
  // Cut off inside the date, so that neither the string, the object nor the list is closed.
  const std::string cut = R"({"Items":[{"s":14,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":"2025)";
  FilePrefs::Instance().SetString("highscoreslocal", cut);
  Open({3, 1});
  inject->PressKey(Key::Escape);
  Step(3);
  ASSERT_EQ(activeName(), "Menu");
  // The check reads the file through a second FilePrefs, so what is held in memory has to be on
  // disk first; otherwise a change made during the level could go unnoticed.
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetString("highscoreslocal"), cut);
  // Without this key no copy of the list was set aside either, as would be expected if something
  // had tried to read it and given up.
  EXPECT_FALSE(stored.HasKey("highscoreslocal.unreadable"));
}

TEST_F(GameLevelTest, EditModePreparesTheMarkersAndKeepsTheQuizOff) {
  GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  Ask(GameRequest{{3, 1}, PlayMode::Edit});
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  GameObject& editObject = active().CreateGameObject("EditManager");
  // Switched off here so that finding it active after the step shows that the level turned it on.
  editObject.SetActive(false);
  auto* editor = &editObject.AddComponent<FakeEditManager>();
  level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
  // Has to be set before the first Step, in which the level prepares the markers for the editor.
  // That is why this test loads the scene by hand and does not use Open.
  level->editManager = editor;
  Step();
  EXPECT_TRUE(level->IsEditMode());
  EXPECT_FALSE(quiz->enabled());
  EXPECT_TRUE(editObject.activeSelf());
  EXPECT_FALSE(Object("UIStartPlay").activeSelf());
  EXPECT_FALSE(Object("UIHeader").activeSelf()) << "the play header belongs to play mode";
  int prepared = 0, markers = 0;
  for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
    ++markers;
    // An empty reference counts as a marker but not as a prepared one, so a single lost marker
    // makes the two totals differ.
    prepared += ref && ref->editManager.Is(editor) ? 1 : 0;
  }
  EXPECT_GT(markers, 0);
  EXPECT_EQ(prepared, markers);
}

TEST_F(GameLevelTest, PauseHoldsThePlayAndContinueResumesIt) {
  Open({3, 1});
  level->OnPaused();
  EXPECT_FALSE(Object("UIPaused").activeSelf()) << "nothing to pause before the play";
  Start();
  // Pausing while a question stands open fixes the state to return to: continuing must bring back
  // WAIT_FOR_ANSWER and not a fresh start.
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
  Open({3, 5});
  level->timeToPlay = 11;  // a short flight
  Start();
  int reached = 0;
  // The count is tested first, so there is no wait for a fourth question. The loop also ends if no
  // question comes in time, which the assert on the count then reports.
  while (reached < 3 && WaitForQuestion(2)) {
    // Reached as the helicopter reaches a place: its marker through the chain.
    AskedMarker()->OnChosen(MarkerChoice::FlownOver);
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
  EXPECT_EQ(LevelProgress().HighScore({3, 5}), 3);
  // Opened on the file after the play, so these checks cover what was saved and not what is only
  // in memory.
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetInt("3,5LevelHighScore", -1), 3);
  EXPECT_NE(stored.GetString("highscoreslocal").find("\"Items\""), std::string::npos);
  // A fly level keeps a highscore and no progress record; the multiple choice test that follows
  // checks the reverse.
  EXPECT_FALSE(stored.HasKey("progress3,5"));
}

TEST_F(GameLevelTest, FinishedMultipleChoiceLevelAddsProgressAndNoHighscore) {
  Open({3, 2});
  // No question is played: a made-up result goes straight to the end of the level. The file is
  // read right after, with no step or flush between, so OnFinished itself must have saved it.
  level->OnFinished(PlayResult::Of(*level->level(), 10, 10, 9, 5));
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_TRUE(stored.HasKey("progress3,2"));
  EXPECT_EQ(stored.GetInt("3,2StarsEarnedHighest", -1), 2);
  EXPECT_FALSE(stored.HasKey("highscoreslocal"));
  EXPECT_EQ(TextOf("ResultTitle").text, "GOED GEDAAN!");
}

TEST_F(GameLevelTest, NextLevelLoadsThroughLoadingAndAfterTheLastReturnsToTheLevelMenu) {
  Open({3, 1});
  SoundManager* sound = SoundManager::Instance(*engine);
  ASSERT_NE(sound, nullptr);
  level->PlayNextLevel();
  Step(30);
  EXPECT_EQ(SoundManager::Instance(*engine), sound) << "the first scene's sound manager lives on";
  EXPECT_EQ(engine->FindObjectsOfType<SoundManager>().size(), 1u) << "the new scene's copy removed itself";
  EXPECT_EQ(activeName(), GameScene::kName);
  // Looked up again, because the fixture's level pointer still refers to the scene that was
  // replaced.
  const GameLevel* next = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  ASSERT_EQ(next->level(), Levels::Find({3, 2}));
  EXPECT_FALSE(next->IsEditMode());

  // Starts at the highest level of world 3, where PlayNextLevel finds no further level in that
  // world and has to leave for the menu.
  Ask(GameRequest{{3, Levels::HighestLevelOfWorld(3)}, PlayMode::Play});
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step();
  Find(GameScene::kGameLevel)->GetComponent<GameLevel>()->PlayNextLevel();
  Step(2);
  ASSERT_EQ(activeName(), MenuScene::kName);
  const UIMainMenu& menu = *Find(MenuScene::kMainMenu)->GetComponent<UIMainMenu>();
  EXPECT_TRUE(menu.uiLevelMenu->activeSelf());
  // The level menu opens at the world just played and not at the first one.
  EXPECT_EQ(menu.worldInView(), 3);
}

}  // namespace
