// A level that teaches: what the welcome card says per type, the feedback that names and
// shows places, the answer buttons after an answer, the pace clock, the page of mistakes
// and playing the level again. All through the real game scene and its input path.
#include <gtest/gtest.h>

#include "components/level/UIMistakes.h"
#include "components/level/UIPace.h"
#include "components/level/UIScoreLine.h"
#include "components/map/CameraFraming.h"
#include "components/map/CameraHandler.h"
#include "components/map/PlaceSpotlight.h"
#include "components/quiz/UIMainAndSub.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "scenes/GamePlayFixture.h"

namespace {

struct Teaching : GamePlay {
  void SetUp() override {
    GamePlay::SetUp();
    drawEveryFrame = false;  // long plays: the last frame of each wait is drawn
  }
  PlaceSpotlight& Spotlight() { return *Object("UIPlaceLabels").GetComponent<PlaceSpotlight>(); }
  CameraHandler& Handler() { return *Find("Main Camera")->GetComponent<CameraHandler>(); }
  std::string Sub() { return Panel("UIQuestions").subText->text; }
  // Whether the point stands inside the part of the screen the panels leave free.
  bool InFreeScreen(Vector3 world) {
    auto* framing = Find("Main Camera")->GetComponent<CameraFraming>();
    const Vector2 at = inject->WorldToScreen(world);
    return framing->FreeArea(Box2::Around({world.x, world.y})).Contains({at.x, at.y});
  }
  void ThreeWrong() {
    const std::vector<MarkerControl*> wrong = WrongMarkers(3);
    ASSERT_EQ(wrong.size(), 3u);
    for (MarkerControl* m : wrong) {
      TapMarker(*m);
      Step();
    }
  }
  std::vector<UI::Button*> AnswerButtons(const QuestionPtr& q, UI::Button*& right) {
    std::vector<UI::Button*> others;
    right = nullptr;
    for (Transform* child : Object("UIMultipleChoice").transform().children()) {
      auto* b = child->gameObject().GetComponent<UI::Button>();
      auto* m = child->gameObject().GetComponent<MarkerControl>();
      if (!b || !m || !child->gameObject().activeSelf()) continue;
      if (m->mapName == q->mapAnswer) {
        right = b;
      } else {
        others.push_back(b);
      }
    }
    return others;
  }
  static const Sprite* SpriteOf(UI::Button& b) { return b.GetComponent<UI::Image>()->sprite; }
  void PlayRightToTheEnd() {
    while (WaitForQuestion()) {
      TapMarker(*AskedMarker());
      Step();
    }
  }
};

struct WelcomeByType : GamePlay, ::testing::WithParamInterface<std::pair<LevelId, const char*>> {};

TEST_P(WelcomeByType, TheWelcomeCardSaysWhatTheLevelAsks) {
  Open(GetParam().first);
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
  EXPECT_EQ(TextOf("WelcomeHint").text, GetParam().second);
  // The sentence of the questionnaire and its count stays as it was.
  EXPECT_NE(Panel("UIStartPlay").subText->text.find("! Sta je klaar om er "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Types, WelcomeByType,
    ::testing::Values(
        std::make_pair(LevelId{3, 1}, "Tik op de kaart aan waar het ligt."),
        std::make_pair(LevelId{3, 2}, "Kies de naam van de plek die op de kaart oplicht."),
        std::make_pair(LevelId{3, 5},
                       "Stuur de helikopter met je vinger naar de plaatsen voordat de tijd op is.")));

// A wrong place says its name where it is; after the third the right place is named,
// highlighted and brought into view from wherever the player had panned to.
TEST_F(Teaching, WrongPlacesAndTheRightOneAreNamedOnTheMap) {
  Open({3, 1});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  const QuestionPtr q = Asked();
  MarkerControl* right = quiz->MarkerOf(*q);
  ASSERT_NE(right, nullptr);

  MarkerControl* wrong = WrongMarkers(1).at(0);
  TapMarker(*wrong);
  Step();
  UI::Text* wrongLabel = Spotlight().LabelOf(*wrong);
  ASSERT_NE(wrongLabel, nullptr) << "the touched place is named";
  const QuestionPtr touched = [&] {
    for (const QuestionPtr& other : quiz->GetQuestionnaire()->questions)
      if (other->mapAnswer == wrong->mapName) return other;
    return QuestionPtr();
  }();
  ASSERT_NE(touched, nullptr);
  EXPECT_EQ(wrongLabel->text, std::string(UIMainAndSub::kWrongSign) + " " + touched->name)
      << "signed, not told by its colour alone";
  EXPECT_EQ(wrongLabel->color, Color::red());
  Wait(2.1f);
  EXPECT_EQ(Spotlight().LabelOf(*wrong), nullptr) << "gone with the feedback";

  // Zoom in as far as a player may and pan the right place out of sight, then answer wrongly
  // twice more.
  Camera::main(*engine)->GetComponent<CameraHandler>()->ZoomCamera(1000, 1);
  Step();
  inject->Drag(ScreenOf(*right), ScreenOf(*right) + Vector2{0, 2000}, 8);
  Wait(1.2f);
  ASSERT_FALSE(InFreeScreen(right->transform().position())) << "the test wants the place out of sight";
  const std::vector<MarkerControl*> more = WrongMarkers(4);
  int tapped = 0;
  for (MarkerControl* m : more) {
    if (m == wrong || tapped == 2) continue;
    // Markers out of view are tapped where they are: through the real hit test.
    inject->Tap(ScreenOf(*m));
    Step();
    ++tapped;
  }
  ASSERT_EQ(quiz->status(), QuestionStatus::IN_FEEDBACK);
  EXPECT_EQ(Sub(), "Dit is het goede antwoord.");
  UI::Text* label = Spotlight().LabelOf(*right);
  ASSERT_NE(label, nullptr) << "the right place is named";
  EXPECT_EQ(label->text, q->name);
  EXPECT_TRUE(label->gameObject().activeInHierarchy());
  EXPECT_GT(right->timedLookEnd(), 0) << "and highlighted";
  Wait(1);
  EXPECT_TRUE(InFreeScreen(right->transform().position())) << "the camera brought it into view";
  // The label stands over the place's picture on the screen.
  const Vector2 at = ScreenOf(*right);
  const auto* picture = right->marker->GetComponent<SpriteRenderer>();
  const Vector2 top = inject->WorldToScreen(picture->centre() + Vector3{0, picture->size().y * 0.5f, 0});
  const UI::ScreenBox box =
      label->transform().parent()->gameObject().GetComponent<UI::Graphic>()->screenBox();
  EXPECT_NEAR(box.centre.x, at.x, box.size.x);
  EXPECT_GT(box.centre.y, top.y);
  EXPECT_LT(box.centre.y, top.y + 120);
  Wait(3.2f);
  EXPECT_NE(Asked(), q);
  EXPECT_EQ(Spotlight().LabelOf(*right), nullptr) << "the next question clears the names";
}

// Multiple choice: the chosen wrong button turns red, a right one green, and after the
// third wrong answer the right one shows green; the next question starts plain.
TEST_F(Teaching, AnswerButtonsShowWhatWasRightAndWrong) {
  Open({3, 2});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Step(100);
  UI::Button* right = nullptr;
  std::vector<UI::Button*> others = AnswerButtons(Asked(), right);
  ASSERT_NE(right, nullptr);
  ASSERT_GE(others.size(), 3u);
  const Sprite* plain = SpriteOf(*right);
  TapUI(others[0]->gameObject());
  Step();
  EXPECT_EQ(Sub(), "Niet goed.");
  EXPECT_EQ(SpriteOf(*others[0])->name, "button_wrong");
  EXPECT_EQ(SpriteOf(*right), plain) << "not given away after one wrong answer";
  TapUI(others[1]->gameObject());
  Step();
  TapUI(others[2]->gameObject());
  Step();
  EXPECT_EQ(SpriteOf(*others[2])->name, "button_wrong");
  EXPECT_EQ(SpriteOf(*right)->name, "button_right") << "the third wrong answer shows the right one";
  ASSERT_NE(Spotlight().LabelOf(*AskedMarker()), nullptr) << "and names it on the map";

  ASSERT_TRUE(WaitForQuestion());
  Step(100);
  others = AnswerButtons(Asked(), right);
  ASSERT_NE(right, nullptr);
  for (UI::Button* b : others) EXPECT_EQ(SpriteOf(*b), plain);
  TapUI(right->gameObject());
  Step();
  EXPECT_EQ(Sub(), "Goed.");
  EXPECT_EQ(SpriteOf(*right)->name, "button_right");
}

// The pace: the time so far against what three stars allow, paused time left out; one
// time for the play on the end panel and in the score list.
TEST_F(Teaching, ThePaceClockAndOneTimeForThePlay) {
  Open({3, 1});
  auto* pace = Object("PaceClock").GetComponent<UIPace>();
  ASSERT_NE(pace, nullptr);
  EXPECT_FALSE(pace->content->activeInHierarchy()) << "not before the start";
  Start();
  ASSERT_TRUE(WaitForQuestion());
  const int32_t questions = quiz->GetQuestionnaire()->GetQuestionsAmount();
  const float budget = 3.0f * static_cast<float>(questions);
  EXPECT_FLOAT_EQ(pace->Budget(), budget);
  Wait(5.1f);
  EXPECT_TRUE(pace->content->activeInHierarchy());
  EXPECT_EQ(TextOf("PaceTime").text, UIPace::ClockLine(5, budget));
  EXPECT_EQ(UIPace::ClockLine(65.4f, 36), "01:05 / 00:36");
  // A pause stops the clock.
  level->OnPaused();
  Wait(10);
  EXPECT_EQ(TextOf("PaceTime").text, UIPace::ClockLine(5, budget));
  level->OnContinue();
  Step();

  // Slow on purpose: past the three-star time the bar turns.
  Wait(budget);
  Step();
  EXPECT_EQ(pace->barImage->color, pace->outOfTime);
  PlayRightToTheEnd();
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  ASSERT_TRUE(quiz->play()->result().has_value());
  const float timed = quiz->play()->result()->seconds;
  EXPECT_EQ(timed, std::nearbyint(timed)) << "whole seconds";
  Wait(1.5f);
  EXPECT_EQ(TextOf("ResultTime").text, "Tijd: " + PlayResult::ClockText(timed));
  EXPECT_EQ(TextOf("PaceTime").text, UIPace::ClockLine(timed, budget)) << "the clock ends on the play's time";
  TapUI(Object("ProgressButton"));
  Step();
  const std::string line = TextOf("Label").text;
  EXPECT_NE(line.find(" in " + UIScoreLine::TimeStyle(timed)), std::string::npos) << line;
  // The same seconds as the end panel ("00:42" there, "42 sec." here).
  const std::string seconds = std::to_string(static_cast<int>(timed) % 60);
  EXPECT_NE(line.find(seconds), std::string::npos) << line;
  EXPECT_NE(TextOf("ResultTime").text.find(seconds), std::string::npos);
}

TEST_F(Teaching, NoPaceInFlyLevels) {
  Open({3, 5});
  Start();
  Wait(1);
  EXPECT_FALSE(Object("PaceContent").activeInHierarchy());
}

// The end panel lists what went wrong; a name shows its place on the map until the
// player goes back; without mistakes there is no list to open.
TEST_F(Teaching, TheEndPanelListsTheMistakesAndShowsThemOnTheMap) {
  Open({3, 1});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  const QuestionPtr missed = Asked();
  ThreeWrong();
  ASSERT_TRUE(WaitForQuestion());
  const QuestionPtr second = Asked();
  TapMarker(*WrongMarkers(1).at(0));
  Step();
  PlayRightToTheEnd();
  Wait(1.5f);
  ASSERT_TRUE(Object("UIFinished").activeSelf());
  GameObject& open = Object("MistakesButton");
  ASSERT_TRUE(open.activeSelf());
  EXPECT_EQ(open.GetComponentInChildren<UI::Text>()->text, "Bekijk je 2 fouten");

  TapUI(open);
  Step();
  EXPECT_FALSE(Object("UIFinished").activeSelf());
  ASSERT_TRUE(Object("UIMistakes").activeSelf());
  auto* page = Object("UIMistakes").GetComponent<UIMistakes>();
  ASSERT_EQ(page->Lines().size(), 2u);
  // The place never found comes first.
  GameObject* first = page->Lines()[0].get();
  EXPECT_EQ(first->GetComponentInChildren<UI::Text>()->text, missed->name);
  EXPECT_EQ(page->Lines()[1]->GetComponentInChildren<UI::Text>()->text, second->name);

  // Away from it, then shown from the list.
  MarkerControl* place = quiz->MarkerOf(*missed);
  Handler().MoveCameraTo(
      Vector3{place->transform().position().x + 300, place->transform().position().y - 300, 0}, 0.1f);
  Wait(0.5f);
  ASSERT_FALSE(InFreeScreen(place->transform().position()));
  TapUI(*first);
  Step();
  EXPECT_FALSE(Object("UIMistakes").activeSelf());
  EXPECT_TRUE(Object("UIMistakePlace").activeSelf());
  EXPECT_EQ(TextOf("MistakePlaceName").text, missed->name);
  ASSERT_NE(Spotlight().LabelOf(*place), nullptr);
  Wait(1.5f);
  EXPECT_TRUE(InFreeScreen(place->transform().position()));
  Wait(10);
  EXPECT_NE(Spotlight().LabelOf(*place), nullptr) << "shown until the player goes back";

  TapUI(Object("MistakePlaceBack"));
  Step();
  EXPECT_EQ(Spotlight().LabelOf(*place), nullptr);
  EXPECT_TRUE(Object("UIMistakes").activeSelf());
  TapUI(Object("MistakesBackButton"));
  Step();
  EXPECT_FALSE(Object("UIMistakes").activeSelf());
  EXPECT_TRUE(Object("UIFinished").activeSelf());

  // Escape steps back the same way: from the place to the list, to the end panel, out.
  TapUI(Object("MistakesButton"));
  Step();
  TapUI(*first);
  Step();
  ASSERT_TRUE(Object("UIMistakePlace").activeSelf());
  inject->PressKey(Key::Escape);
  Step();
  EXPECT_FALSE(Object("UIMistakePlace").activeSelf());
  EXPECT_TRUE(Object("UIMistakes").activeSelf()) << "back at the list of mistakes";
  EXPECT_EQ(activeName(), GameScene::kName);
  inject->PressKey(Key::Escape);
  Step();
  EXPECT_FALSE(Object("UIMistakes").activeSelf());
  EXPECT_TRUE(Object("UIFinished").activeSelf());
}

TEST_F(Teaching, AFlawlessPlayHasNoMistakesToShow) {
  Open({3, 1});
  Start();
  PlayRightToTheEnd();
  Wait(1.5f);
  ASSERT_TRUE(Object("UIFinished").activeSelf());
  EXPECT_FALSE(Object("MistakesButton").activeSelf());
}

// "Nog een keer" opens the same level again, from its welcome card.
TEST_F(Teaching, PlayAgainOpensTheSameLevel) {
  Open({4, 3});
  Start();
  PlayRightToTheEnd();
  Wait(1.5f);
  TapUI(Object("AgainButton"));
  Step(30);
  EXPECT_EQ(activeName(), GameScene::kName);
  GameObject* root = Find(GameScene::kGameLevel);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<GameLevel>()->level(), Levels::Find({4, 3}));
  EXPECT_FALSE(root->GetComponent<GameLevel>()->IsEditMode());
  Step(5);
  EXPECT_TRUE(Find(GameScene::kCanvas) && Below(*Find(GameScene::kCanvas), "UIStartPlay")->activeSelf());
}

}  // namespace
