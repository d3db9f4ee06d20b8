#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "components/map/CameraHandler.h"
#include "components/map/HeliControl.h"
#include "components/map/MarkerButton.h"
#include "components/quiz/FlyTargetArrow.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Graphic.h"
#include "rules/level/Levels.h"
#include "scenes/GameHelicopter.h"
#include "scenes/GamePlayFixture.h"
#include "scenes/Pilot.h"
#include "scenes/QuestionProbe.h"

namespace {

// A fly level flown by a finger.
struct FlyLevel : GamePlay {
  std::unique_ptr<Pilot> pilot;
  HeliControl* heli = nullptr;

  void OpenFly(LevelId id) {
    Open(id);
    pilot = std::make_unique<Pilot>(*this);
    heli = pilot->heli;
    ASSERT_NE(heli, nullptr);
    EXPECT_EQ(heli->gameObject().name, GameHelicopter::kName);
  }
};

// The acceptance road of a fly level: world 2 level 5 (the provincial capitals), three places
// reached in turn by steering, each buying the time a straight flight there took, then the
// clock runs out.
TEST_F(FlyLevel, ThreePlacesReachedByFingerThenTheTimeRunsOut) {
  OpenFly({2, 5});
  ASSERT_EQ(level->level()->questionType, QuestionType::VLIEGEN);
  EXPECT_TRUE(heli->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(level->timeToPlay, 60);
  Start();
  Vector2 from = heli->transform().position().xy();
  EXPECT_TRUE(heli->flying());
  EXPECT_TRUE(Object("TouchReceiver2d").activeSelf());
  ASSERT_TRUE(WaitForQuestion());
  EXPECT_EQ(Panel("UIQuestions").mainText->text.rfind("Ga naar ", 0), 0u)
      << Panel("UIQuestions").mainText->text;

  std::vector<std::string> reached;
  for (int place = 0; place < 3; ++place) {
    ASSERT_TRUE(WaitForQuestion(3)) << "place " << place;
    const QuestionPtr asked = Asked();
    MarkerControl* marker = quiz->MarkerOf(*asked);
    ASSERT_NE(marker, nullptr) << asked->name;
    const float before = level->timeToPlay;
    ASSERT_TRUE(pilot->FlyTo(*marker)) << asked->name << " not reached; time " << level->timeToPlay;
    reached.push_back(asked->name);
    const Vector2 at = marker->transform().position().xy();
    EXPECT_FLOAT_EQ(level->timeToPlay,
                    before + GameLevel::FlyTimeWon((at - from).magnitude() / heli->speed, place))
        << asked->name;
    from = at;
    EXPECT_EQ(TextOf("LevelScore").text, std::to_string(place + 1));
    EXPECT_EQ(Panel("UIQuestions").subText->text, "Goed.");
  }
  EXPECT_EQ(reached.size(), 3u);
  EXPECT_NE(reached[0], reached[1]);

  // Round and round until the clock says no more: the countdown frame is back once the
  // feedback is over.
  pilot->Circle(2);
  EXPECT_TRUE(Object("TimeFrame").activeInHierarchy());
  for (int i = 0; i < 120 && quiz->status() != QuestionStatus::FINISHED; ++i) pilot->Circle(1);
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  pilot->Lift();
  EXPECT_FALSE(heli->flying());
  EXPECT_FALSE(Object("TouchReceiver2d").activeSelf());
  const Vector3 stopped = heli->transform().position();
  Step(30);
  EXPECT_EQ(heli->transform().position(), stopped) << "the flight ends with the play";
  EXPECT_TRUE(Object("UIFinished").activeSelf());
  EXPECT_EQ(TextOf("ResultTitle").text, "NOG EEN KEER");
  EXPECT_EQ(TextOf("ResultMessage").text, "3 plaatsen bezocht");

  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetInt("2,5LevelHighScore", -1), 3);
  const std::string list = stored.GetString("highscoreslocal");
  EXPECT_NE(list.find("\"s\":3,\"p\":\"player\",\"w\":2,\"q\":\"WAAR_HOOFDSTAD_PROVINCIE\""),
            std::string::npos)
      << list;

  // A second play in the same run counts from nothing, and reaching nothing is no
  // "UITSTEKEND".
  Ask(GameRequest{{2, 5}, PlayMode::Play});
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step();
  level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
  Wait(2.2f);
  Start();
  ASSERT_TRUE(WaitForQuestion());
  EXPECT_EQ(quiz->play()->score(), 0);
  Wait(61);
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  Step(2);
  EXPECT_EQ(TextOf("ResultTitle").text, "NOG EEN KEER");
  EXPECT_EQ(TextOf("ResultMessage").text, "0 plaatsen bezocht");
  EXPECT_EQ(FilePrefs(data.File("prefs.txt")).GetInt("2,5LevelHighScore", -1), 3) << "the best stays";
}

// Each place buys the time a straight flight to it takes, less a fee that grows with every
// place: flying straight at each place after a look at its name (half a second) earns two
// stars, in the capitals' and in a province's fly level, and flying straight at once three.
TEST_F(FlyLevel, SteadyStraightFlyingEarnsTwoStarsAndExcellentFlyingThree) {
  struct Flight {
    LevelId level;
    float lookSeconds;
    int stars;
  };
  for (const Flight& f : {Flight{{2, 5}, 0.5f, 2}, Flight{{3, 5}, 0.5f, 2}, Flight{{3, 5}, 0, 3}}) {
    SetUp();
    drawEveryFrame = false;
    OpenFly(f.level);
    Start();
    const float seconds = pilot->FlyEveryPlace(f.lookSeconds);
    ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED) << f.level.ToString();
    const int32_t places = quiz->play()->score();
    const std::string name = f.level.ToString();
    std::printf("%s, looking %.1f s at each name: %d places in %.0f s\n", name.c_str(), f.lookSeconds, places,
                seconds);
    ASSERT_TRUE(quiz->play()->result().has_value()) << name;
    EXPECT_EQ(quiz->play()->result()->Stars(), f.stars) << name << ": " << places << " places";
  }
}

TEST(FlyTargetArrowText, DistancesReadAsDutchKilometres) {
  struct Case {
    float km;
    const char* text;
  };
  for (const Case& c : {Case{123.4f, "123 km"}, Case{12.6f, "13 km"}, Case{9.5f, "10 km"},
                        Case{9.44f, "9,4 km"}, Case{4.5f, "4,5 km"}, Case{0.26f, "0,3 km"}})
    EXPECT_EQ(FlyTargetArrow::DistanceText(c.km), c.text) << c.km;
}

TEST(FlyTargetArrowEdge, AWayOutOfTheFreePartMeetsItsEdgeAndAPlaceInsideIsItself) {
  const Rect free{0, 0, 1000, 2000};
  const Vector2 half{50, 50}, from{500, 1000};
  struct Case {
    Vector2 to, expected;
  };
  for (const Case& c : {Case{{500, 5000}, {500, 1950}}, Case{{-3000, 1000}, {50, 1000}},
                        Case{{2500, 3000}, {950, 1450}}, Case{{700, 1200}, {700, 1200}}}) {
    const Vector2 at = FlyTargetArrow::EdgePoint(free, half, from, c.to);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f) << ToString(c.to);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f) << ToString(c.to);
  }
}

// The way to a place out of sight: an arrow at the edge of the part of the screen the panels
// leave free, pointing from the helicopter at the place, with its distance; gone once the
// place is in sight.
TEST_F(FlyLevel, AnArrowAtTheScreensEdgePointsToAPlaceOutOfSight) {
  OpenFly({2, 5});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  auto* way = Object("UIFlyWay").GetComponent<FlyTargetArrow>();
  ASSERT_NE(way, nullptr);
  MarkerControl* target = quiz->MarkerOf(*Asked());
  ASSERT_NE(target, nullptr);
  const Vector2 place = target->transform().position().xy();
  // Far from the place, on the map: the camera follows the helicopter there.
  const Vector2 far = place.x > 0 ? place - Vector2{120, 0} : place + Vector2{120, 0};
  heli->transform().localPosition = {far.x, far.y, 0};
  Wait(2);
  ASSERT_TRUE(way->pointer->activeSelf()) << "the place is 120 km off";
  const Vector2 onScreen = inject->WorldToScreen(target->transform().position());
  const Vector2 at = Object("FlyArrow").GetComponent<UI::Graphic>()->screenBox().centre;
  const Vector2 toPlace = onScreen - at;
  const float pointing = way->arrow->localEulerAngles.z;
  EXPECT_NEAR(pointing, std::atan2(toPlace.y, toPlace.x) * 57.29578f, 2) << "it points at the place";
  const Screen& screen = engine->screen();
  EXPECT_TRUE(at.x > 0 && at.x < static_cast<float>(screen.width) && at.y > 0 &&
              at.y < static_cast<float>(screen.height))
      << "on the screen";
  const float km = (place - heli->transform().position().xy()).magnitude();
  EXPECT_EQ(TextOf("FlyDistance").text, FlyTargetArrow::DistanceText(km));
  EXPECT_GT(km, 100);

  // Near the place, not yet on it: in sight, no arrow.
  heli->transform().localPosition = {place.x + 10, place.y, 0};
  Wait(1.5f);
  ASSERT_EQ(quiz->MarkerOf(*Asked()), target);
  EXPECT_FALSE(way->pointer->activeSelf());
}

// The rotor turns only in flight: a panel over a standing helicopter is a frame at rest.
TEST_F(FlyLevel, PauseHoldsTheFlightTheClockAndTheRotor) {
  OpenFly({3, 5});
  auto rotor = [this] { return Object("Rotor").transform().localEulerAngles.z; };
  const float waiting = rotor();
  Step(30);
  EXPECT_EQ(rotor(), waiting) << "under the welcome panel";
  Start();
  ASSERT_TRUE(WaitForQuestion());
  pilot->Hold(pilot->HeliOnScreen() + Vector2{0, 200});
  Step(30);
  EXPECT_NE(rotor(), waiting) << "in flight";
  TapUI(Object("PauseButton"));
  ASSERT_EQ(quiz->status(), QuestionStatus::PAUSED);
  EXPECT_FALSE(heli->flying());
  const Vector3 held = heli->transform().position();
  const std::string clock = TextOf("TimerLabel").text;
  const float paused = rotor();
  Wait(3);
  EXPECT_EQ(heli->transform().position(), held);
  EXPECT_EQ(TextOf("TimerLabel").text, clock);
  EXPECT_EQ(rotor(), paused);
  TapUI(Object("ContinueButton"));
  Step(30);
  EXPECT_TRUE(heli->flying());
  EXPECT_NE(heli->transform().position(), held) << "it flies on with its heading";
  EXPECT_NE(rotor(), paused);
}

// Every fly level of the table: each place it asks is reached by flying straight at it from
// where the helicopter starts, through the real trigger contacts, and answers over a stretch
// of the way long enough for a few frames of flight. Where a larger marker's circle (a lake,
// a region) covers a place's pin, the larger one answers first on the way in (a wrong answer,
// which never settles a fly question), the pin once the helicopter is near its centre; those
// are counted. Markers on the very same spot answer one after the other.
TEST_F(FlyLevel, EveryAskedPlaceOfEveryFlyLevelIsReachedFlyingStraightAtIt) {
  GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  constexpr float kStep = 0.5f;  // world units, about a frame of flight over the country
  int levels = 0, places = 0;
  float shortest = 1e9f;
  std::string coveredFirst;
  int covers = 0;
  for (const LevelEntry& def : Levels::AvailableLevels()) {
    if (def.questionType != QuestionType::VLIEGEN) continue;
    ++levels;
    Ask(GameRequest{def.id, PlayMode::Play});
    engine->sceneManager().LoadSceneNow(GameScene::kName);
    Step(2);
    heli = engine->FindObjectOfType<HeliControl>();
    quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
    ASSERT_NE(heli, nullptr) << def.id.ToString();
    Physics2D& physics = *engine->GetSystem<Physics2D>();
    const Vector2 start = heli->transform().position().xy();
    int asked = 0;
    for (const QuestionPtr& q : quiz->GetQuestionnaire()->questions) {
      MarkerControl* target = quiz->MarkerOf(*q);
      if (q->isInactive || !target || !target->inplay() || !target->gameObject().activeInHierarchy())
        continue;
      ++asked;
      const Bounds aim = target->marker->GetComponent<Collider2D>()->bounds();
      const Vector2 to = aim.center.xy();
      MarkerButton* button = target->marker->GetComponent<MarkerButton>();
      const float length = (to - start).magnitude();
      float stretch = 0;
      bool covered = false;
      for (float d = 0; d < length + kStep; d += kStep) {
        const Vector2 at = length > 0 ? start + (to - start) * std::min(d / length, 1.0f) : to;
        heli->transform().localPosition = {at.x, at.y, 0};
        physics.UpdateContacts();
        MarkerButton* spot = heli->CurrentSpot();
        const std::vector<MarkerButton*>& ties = heli->SpotTies();
        if (spot == button || std::find(ties.begin(), ties.end(), button) != ties.end()) {
          stretch += kStep;
        } else if (spot && stretch == 0 && (at - to).magnitude() < aim.extents().x) {
          const Bounds other = spot->GetComponent<Collider2D>()->bounds();
          covered = covered || other.extents().x > aim.extents().x;
        }
      }
      EXPECT_GE(stretch, 2 * kStep) << def.id.ToString() << ": " << q->name << " answers over " << stretch
                                    << " units of the way at most";
      shortest = std::min(shortest, stretch);
      if (covered) {
        ++covers;
        coveredFirst += (covers > 1 ? ", " : " ") + q->name;
      }
    }
    EXPECT_GT(asked, 0) << def.id.ToString();
    places += asked;
  }
  EXPECT_EQ(levels, 14);
  std::printf(
      "%d places in %d fly levels, each answering over %.1f units at least; %d with a larger circle "
      "first:%s\n",
      places, levels, shortest, covers, coveredFirst.c_str());
}

// Over a province the helicopter may go a little past the province's outermost places, with
// room to turn, not off over the sea to the canvas's edge.
TEST_F(FlyLevel, TheBorderLiesJustBeyondTheMapsOutermostPlaces) {
  OpenFly({3, 5});
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (MarkerControl* m : level->levelMarkers()->gameObject().GetComponentsInChildren<MarkerControl>(true)) {
    const Vector2 p = m->transform().position().xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Vector2 borderLo = heli->borderCentre - heli->border, borderHi = heli->borderCentre + heli->border;
  for (const float room : {lo.x - borderLo.x, lo.y - borderLo.y, borderHi.x - hi.x, borderHi.y - hi.y}) {
    EXPECT_GE(room, 20);
    EXPECT_LE(room, 40);
  }
  const CameraHandler* camera = engine->FindObjectOfType<CameraHandler>();
  EXPECT_GT(borderLo.x, -camera->canvasWidth / 2);
  EXPECT_LT(borderHi.y, camera->canvasHeight / 2);

  // Flown out to sea, it slides along the border there.
  heli->transform().localPosition = {hi.x, hi.y, 0};
  Start();
  pilot->Hold(pilot->HeliOnScreen() + Vector2{300, 300});
  pilot->Lift();
  Wait(8);
  EXPECT_NEAR(heli->transform().position().x, borderHi.x, 1e-3f);
  EXPECT_NEAR(heli->transform().position().y, borderHi.y, 1e-3f);
}

// The end-to-end test's guide in a fly level: where the asked place is while the camera
// follows the helicopter, again after it moved.
TEST_F(FlyLevel, ProbeFollowsTheAskedPlaceInFlight) {
  ASSERT_NO_FATAL_FAILURE(OpenWithProbe({2, 5}));
  pilot = std::make_unique<Pilot>(*this);
  Wait(2.2f);
  Start();
  ASSERT_TRUE(WaitForQuestion());
  MarkerControl& marker = *AskedMarker();
  const auto reported = [&] {
    const Vector2 at = probe->ToWindow(ScreenOf(marker));
    return Text::Format("probe fly {0} {1} {2}\n", ToString(marker.mapName), std::lround(at.x),
                        std::lround(at.y));
  };
  Step();
  EXPECT_NE(probeOut.str().find(reported()), std::string::npos) << probeOut.str();
  const size_t first = probeOut.str().rfind("probe fly ");
  for (int i = 0; i < 60; ++i) pilot->Hold(pilot->Towards(ScreenOf(marker)));
  const std::string text = probeOut.str();
  const size_t last = text.rfind("probe fly ");
  ASSERT_GT(last, first) << "new reports while it flies";
  std::istringstream line(text.substr(last + 10));
  std::string name;
  float x = 0, y = 0;
  line >> name >> x >> y;
  EXPECT_EQ(name, ToString(marker.mapName));
  EXPECT_LT((Vector2{x, y} - probe->ToWindow(ScreenOf(marker))).magnitude(), 3.5f) << text;
}

// Not a fly level: no helicopter, and a tap on a marker still answers.
TEST_F(FlyLevel, OtherLevelsHaveNoHelicopter) {
  OpenFly({3, 1});
  EXPECT_FALSE(heli->gameObject().activeSelf());
  Start();
  EXPECT_FALSE(heli->flying());
  EXPECT_FALSE(Object("TouchReceiver2d").activeSelf());
}

// In a fly level a finger on the map steers and answers nothing: the layer under the panels
// takes it before any marker does.
TEST_F(FlyLevel, ATapOnAMarkerIsNoArrival) {
  OpenFly({3, 5});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  MarkerControl* asked = AskedMarker();
  ASSERT_NE(asked, nullptr);
  const Vector2 at = ScreenOf(*asked);
  const EventSystem::Hit hit = engine->GetSystem<EventSystem>()->Raycast(at);
  ASSERT_NE(hit.object, nullptr);
  EXPECT_NE(hit.object->GetComponentInParent<MarkerControl>(), asked);
  inject->Tap(at);
  Step();
  EXPECT_EQ(quiz->play()->score(), 0) << "unless the helicopter happened to be over it";
}

}  // namespace
