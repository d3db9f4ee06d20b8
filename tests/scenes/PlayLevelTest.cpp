#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "components/level/UIHeader.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/anim/TweenSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/quiz/QuestionPhrase.h"
#include "scenes/GamePlayFixture.h"
#include "scenes/QuestionProbe.h"

namespace {

struct PlayLevel : GamePlay {
  // The question's place asked for is settled once its feedback line is up.
  void ExpectFeedback(const std::string& text, Color color) {
    UI::Text& sub = *Panel("UIQuestions").subText;
    EXPECT_EQ(sub.text, text);
    EXPECT_EQ(sub.color.WithAlpha(1), color) << text;
  }
  std::string HeaderScore() { return TextOf("LevelScore").text; }
  int ActiveStars() {
    int n = 0;
    for (const char* name : {"Star0", "Star1", "Star2"}) n += Object(name).activeSelf() ? 1 : 0;
    return n;
  }
};

// The acceptance road of one point-at level: Friesland, every place tapped on the map.
TEST_F(PlayLevel, PointAtLevelPlayedByTappingTheMap) {
  Open({3, 1});
  ASSERT_EQ(level->level(), Levels::Find({3, 1}));
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
  EXPECT_FALSE(Object("UIAtPlay").activeSelf());
  EXPECT_EQ(TextOf("LevelName").text, "Friesland");
  const std::string welcome = Panel("UIStartPlay").subText->text;
  EXPECT_NE(welcome.find("! Sta je klaar om er "), std::string::npos) << welcome;

  Start();
  EXPECT_FALSE(Object("UIStartPlay").activeSelf());
  EXPECT_TRUE(Object("UIAtPlay").activeSelf());

  int asked = 0, right = 0;
  while (WaitForQuestion()) {
    const QuestionPtr q = Asked();
    ASSERT_NE(q, nullptr);
    MarkerControl* marker = quiz->MarkerOf(*q);
    ASSERT_NE(marker, nullptr) << q->name;
    EXPECT_EQ(Panel("UIQuestions").mainText->text,
              quiz->GetQuestionnaire()->GetQuestion(QuestionType::AANWIJZEN));
    ++asked;

    if (asked == 1 || asked == 2) {
      // Two wrong places first; on the second question a third one settles it.
      const size_t wrongs = asked == 1 ? 2 : 3;
      const std::vector<MarkerControl*> wrong = WrongMarkers(wrongs);
      ASSERT_EQ(wrong.size(), wrongs);
      for (size_t w = 0; w < wrongs; ++w) {
        TapMarker(*wrong[w]);
        Step();
        if (w + 1 < 3) {
          const std::string line = Panel("UIQuestions").subText->text;
          EXPECT_EQ(line.rfind("Nee, dat is ", 0), 0u) << line;
          EXPECT_EQ(line.back(), '.');
          EXPECT_EQ(Panel("UIQuestions").subText->color.WithAlpha(1), Color::red());
          EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER) << "a wrong place keeps the question";
        }
      }
      if (asked == 2) {
        ExpectFeedback("Dit is het goede antwoord.", Color::yellow());
        EXPECT_EQ(quiz->status(), QuestionStatus::IN_FEEDBACK);
        Wait(3.85f);
        EXPECT_EQ(Asked(), q) << "the next question waits 4 s after the third wrong answer";
        Wait(0.3f);
        EXPECT_NE(Asked(), q);
        continue;
      }
    }

    TapMarker(*marker);
    Step();
    ++right;
    ExpectFeedback("Goed.", Color::green());
    EXPECT_EQ(HeaderScore(), Text::Format("{0}/{1}", right, quiz->GetQuestionnaire()->GetQuestionsAmount()));
    if (asked == 1) {
      Wait(1.15f);
      EXPECT_EQ(quiz->status(), QuestionStatus::IN_FEEDBACK) << "the next question waits 1.25 s";
      Wait(0.2f);
      EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
      EXPECT_NE(Asked(), q);
    }
    ASSERT_LT(asked, 100);
  }
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  const int32_t questions = quiz->GetQuestionnaire()->GetQuestionsAmount();
  EXPECT_EQ(asked, questions);
  EXPECT_EQ(welcome,
            GameLevel::WelcomeText(Questionnaire::GetQuestionTitle(QuestionName::WAAR_FRIESLAND), questions));

  // 5 wrong attempts in all: one star (Part of the star rule: more errors than three).
  Wait(1.5f);
  EXPECT_TRUE(Object("UIFinished").activeSelf());
  EXPECT_FALSE(Object("UIAtPlay").activeSelf());
  EXPECT_EQ(TextOf("ResultTitle").text, "ALLES BEANTWOORD");
  EXPECT_EQ(TextOf("ResultMessage").text,
            Text::Format("{0} goed in {1} pogingen", questions - 1, questions + 4));
  EXPECT_EQ(ActiveStars(), 1);
  EXPECT_TRUE(Object("ProgressButton").activeSelf());
  EXPECT_FALSE(Object("HighscoreButton").activeSelf());

  // The store file has the play at once, without leaving the scene.
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetInt("3,1StarsEarnedHighest", -1), 1);
  const std::string progress = stored.GetString("progress3,1");
  EXPECT_NE(progress.find("\"Items\""), std::string::npos) << progress;
  EXPECT_EQ(LevelProgress().Records({3, 1}).size(), 1u);

  // The score list and back.
  TapUI(Object("ProgressButton"));
  Step();
  EXPECT_TRUE(Object("UIHighscores").activeSelf());
  EXPECT_FALSE(Object("UIFinished").activeSelf());
  EXPECT_EQ(TextOf("ScoresHeader").text, "Scores " + level->level()->label);
  TapUI(Object("ScoresBackButton"));
  Step();
  EXPECT_FALSE(Object("UIHighscores").activeSelf());
  EXPECT_TRUE(Object("UIFinished").activeSelf());
}

// A play belongs to its scene: played again from the end panel, in the same run, the level
// counts from nothing without anything being reset.
TEST_F(PlayLevel, PlayedTwiceTheSecondPlayStartsFromNothing) {
  Open({3, 1});
  Start();
  int32_t questions = 0;
  while (WaitForQuestion()) {
    if (questions == 0) {
      TapMarker(*WrongMarkers(1).at(0));
      Step();
    }
    TapMarker(*AskedMarker());
    Step();
    ++questions;
  }
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  EXPECT_EQ(HeaderScore(), Text::Format("{0}/{0}", questions));
  Wait(1.5f);
  TapUI(Object("AgainButton"));
  Step(30);
  ASSERT_EQ(activeName(), GameScene::kName);
  level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
  EXPECT_EQ(level->level(), Levels::Find({3, 1}));
  Wait(2.2f);
  Start();
  ASSERT_TRUE(WaitForQuestion());
  EXPECT_EQ(quiz->play()->score(), 0);
  EXPECT_EQ(quiz->play()->mistakes(), 0);
  EXPECT_LT(quiz->GetAnswerTimeSoFar(), 0.1f) << "only the question asked now";
  TapMarker(*AskedMarker());
  Step();
  EXPECT_EQ(HeaderScore(), Text::Format("1/{0}", questions));
}

// A multiple-choice level: each question answered by tapping the button with the place.
TEST_F(PlayLevel, MultipleChoiceLevelPlayedByTappingAnswerButtons) {
  Open({3, 2});
  ASSERT_EQ(level->level()->questionType, QuestionType::MEERKEUZE);
  Start();
  int asked = 0;
  while (WaitForQuestion()) {
    const QuestionPtr q = Asked();
    ASSERT_NE(q, nullptr);
    ++asked;
    ASSERT_TRUE(Object("UIMultipleChoiceHolder").activeInHierarchy());
    Step(100);  // the panel slides in
    // A map marker is no answer here.
    if (asked == 1) {
      const std::vector<MarkerControl*> wrong = WrongMarkers(1);
      ASSERT_FALSE(wrong.empty());
      inject->Tap(ScreenOf(*wrong[0]));
      EXPECT_EQ(quiz->status(), QuestionStatus::WAIT_FOR_ANSWER);
    }
    UI::Button* right = nullptr;
    UI::Button* other = nullptr;
    for (Transform* child : Object("UIMultipleChoice").transform().children()) {
      auto* b = child->gameObject().GetComponent<UI::Button>();
      auto* m = child->gameObject().GetComponent<MarkerControl>();
      if (!b || !m || !child->gameObject().activeSelf()) continue;
      (m->mapName == q->mapAnswer ? right : other) = b;
    }
    ASSERT_NE(right, nullptr) << q->name << " is not among the buttons";
    if (asked == 2) {
      ASSERT_NE(other, nullptr);
      TapUI(other->gameObject());
      Step();
      ExpectFeedback("Niet goed.", Color::red());
    }
    TapUI(right->gameObject());
    Step();
    ExpectFeedback("Goed.", Color::green());
    ASSERT_LT(asked, 100);
  }
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  Wait(1.5f);
  const int32_t questions = quiz->GetQuestionnaire()->GetQuestionsAmount();
  EXPECT_EQ(asked, questions);
  EXPECT_EQ(TextOf("ResultTitle").text, "GOED GEDAAN!") << "one error: the middle outcome";
  EXPECT_EQ(ActiveStars(), 2);
  FilePrefs stored(data.File("prefs.txt"));
  EXPECT_EQ(stored.GetInt("3,2StarsEarnedHighest", -1), 2);
  EXPECT_NE(stored.GetString("progress3,2").find("\"Items\""), std::string::npos);
}

// Played as a pupil plays them: Limburg asks its capital and Venlo, the water world the
// Amstel, and world 2 its capitals (Amsterdam the country's) before its big cities, each
// level titled for what it asks. A multiple-choice capital offers only capitals.
TEST_F(PlayLevel, TheWorldsAskWhatAPupilLearns) {
  struct Case {
    const char* level;
    const char* title;
    std::vector<const char*> asked;  // among the questions, in any order
    int count;
  } cases[] = {
      {"14,1", "Plaatsen in Limburg", {"Waar is de stad Maastricht?", "Waar is de stad Venlo?"}, 17},
      {"14,2", "Plaatsen in Limburg", {"Welke stad is dit?"}, 17},
      {"15,1", "Water in Nederland", {"Waar is de Amstel?", "Waar is het IJ?"}, 26},
      {"2,1", "Hoofdsteden", {"Waar is de hoofdstad Amsterdam?", "Waar is de hoofdstad Haarlem?"}, 13},
      {"2,2", "Hoofdsteden", {"Welke hoofdstad is dit?"}, 13},
      {"2,3", "Grote steden", {"Waar is de stad Rotterdam?", "Waar is de stad Amersfoort?"}, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Open(*LevelId::Parse(c.level));
    EXPECT_EQ(Panel("UIStartPlay").subText->text, GameLevel::WelcomeText(c.title, c.count));
    Start();
    const bool choice = level->level()->questionType == QuestionType::MEERKEUZE;
    std::set<std::string> sentences;
    int asked = 0;
    while (WaitForQuestion() && !HasFatalFailure()) {
      const QuestionPtr q = Asked();
      ASSERT_NE(q, nullptr);
      sentences.insert(Panel("UIQuestions").mainText->text);
      if (choice) {
        Step(100);  // the panel slides in
        UI::Button* right = nullptr;
        for (Transform* child : Object("UIMultipleChoice").transform().children()) {
          auto* m = child->gameObject().GetComponent<MarkerControl>();
          if (!m || !child->gameObject().activeSelf()) continue;
          const QuestionPtr offered = quiz->GetQuestionnaire()->FindQuestionByMapName(m->mapName);
          ASSERT_NE(offered, nullptr);
          EXPECT_TRUE(QuestionPhrase::IsAlike(offered->phraseType, q->phraseType))
              << offered->name << " offered for " << q->name;
          if (q->phraseType == PhraseType::HOOFDSTAD) {
            EXPECT_EQ(offered->phraseType, PhraseType::HOOFDSTAD) << offered->name;
          }
          if (m->mapName == q->mapAnswer) right = child->gameObject().GetComponent<UI::Button>();
        }
        ASSERT_NE(right, nullptr);
        TapUI(right->gameObject());
      } else {
        ASSERT_NE(quiz->MarkerOf(*q), nullptr) << q->name;
        TapMarker(*quiz->MarkerOf(*q));
      }
      Step();
      ExpectFeedback("Goed.", Color::green());
      ASSERT_LT(++asked, 100);
    }
    EXPECT_EQ(asked, c.count);
    for (const char* sentence : c.asked) EXPECT_TRUE(sentences.count(sentence)) << sentence;
  }
}

}  // namespace

namespace {

// The end-to-end test's guide: where to tap, in window points, once the camera rests.
TEST_F(PlayLevel, ProbeReportsWhereToTapAndWhatThePlayShows) {
  ASSERT_NO_FATAL_FAILURE(OpenWithProbe({3, 1}));
  Step(5);
  const Vector2 start =
      probe->ToWindow(Object("StartButton").GetComponent<UI::Graphic>()->screenBox().centre);
  EXPECT_NE(
      probeOut.str().find(Text::Format("probe start {0} {1}", std::lround(start.x), std::lround(start.y))),
      std::string::npos)
      << probeOut.str();
  Start();
  ASSERT_TRUE(WaitForQuestion());
  EXPECT_EQ(probeOut.str().find("probe ask"), std::string::npos)
      << "only once the camera has rested half a second";
  Wait(3);
  MarkerControl* marker = AskedMarker();
  const Vector2 at = probe->ToWindow(ScreenOf(*marker));
  EXPECT_NE(probeOut.str().find(Text::Format("probe ask {0} {1} {2}", ToString(marker->mapName),
                                             std::lround(at.x), std::lround(at.y))),
            std::string::npos)
      << probeOut.str();
  TapMarker(*marker);
  Step();
  EXPECT_NE(probeOut.str().find("probe feedback Goed.\n"), std::string::npos) << probeOut.str();
  EXPECT_NE(probeOut.str().find("probe score 1/"), std::string::npos) << probeOut.str();
}

}  // namespace

// Fair play in time: a pupil who answers right one second after each question stands still
// (its line faded in, the camera and the answer panel arrived) earns three stars in a
// multiple-choice and in a point-at level; the camera's flights and the panel's slides are
// not counted.
struct AtRest : PlayLevel, ::testing::WithParamInterface<LevelId> {
  bool Settling() {
    const auto* tweens = engine->GetSystem<TweenSystem>();
    const Camera* camera = Camera::main(*engine);
    const bool moving = tweens && camera && tweens->Count(camera->gameObject()) > 0;
    const auto* choices = Object("UIMultipleChoice").GetComponent<UIMultipleChoice>();
    return moving || Panel("UIQuestions").MainTextFadingIn() || (choices && choices->IsSliding());
  }
  void AnswerRight() {
    const QuestionPtr q = Asked();
    if (level->level()->questionType == QuestionType::AANWIJZEN) {
      TapMarker(*quiz->MarkerOf(*q));
      return;
    }
    for (Transform* child : Object("UIMultipleChoice").transform().children()) {
      auto* m = child->gameObject().GetComponent<MarkerControl>();
      if (m && child->gameObject().activeSelf() && m->mapName == q->mapAnswer) {
        TapUI(child->gameObject());
        return;
      }
    }
    FAIL() << q->name << " is not among the buttons";
  }
};

TEST_P(AtRest, AnsweringASecondAfterEachQuestionStandsStillEarnsThreeStars) {
  drawEveryFrame = false;
  Open(GetParam());
  Start();
  int asked = 0;
  float moving = 0;
  while (WaitForQuestion() && !HasFatalFailure() && ++asked < 100) {
    for (int i = 0; i < 600 && Settling(); ++i) {
      Step();
      moving += kFrame;
    }
    Wait(1);
    AnswerRight();
    Step();
  }
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  ASSERT_TRUE(quiz->play()->result().has_value());
  const PlayResult& result = *quiz->play()->result();
  const std::string name = GetParam().ToString();
  std::printf("%s: %d questions answered in %.0f s (%.0f s of moves not counted), %.0f s allowed\n",
              name.c_str(), asked, result.seconds, moving, result.starsTime * asked);
  EXPECT_EQ(result.Stars(), 3) << result.seconds << " s for " << asked << " questions";
}

// The provinces allow two seconds a question, Friesland three.
INSTANTIATE_TEST_SUITE_P(Levels, AtRest, ::testing::Values(LevelId{1, 2}, LevelId{3, 2}, LevelId{1, 1}),
                         [](const auto& info) {
                           std::string name = info.param.ToString();
                           for (char& c : name) c = c == ',' ? '_' : c;
                           return name;
                         });

// The place a multiple-choice question shows stands out before its clock starts: its own
// picture and a ring around it, every other place dimmed; the next question gives them back.
TEST_F(PlayLevel, TheAskedPlaceOfAMultipleChoiceQuestionIsUnmistakable) {
  Open({2, 2});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  MarkerControl* asked = quiz->MarkerOf(*Asked());
  ASSERT_NE(asked, nullptr);
  const auto* picture = asked->marker->GetComponent<SpriteRenderer>();
  EXPECT_EQ(std::string(picture->sprite->name), "marker_asked");
  GameObject* ring = Find("AskedRing");
  ASSERT_NE(ring, nullptr);
  Step();
  EXPECT_TRUE(ring->activeSelf());
  const Vector2 head = asked->marker->GetComponent<Collider2D>()->worldShape().center;
  EXPECT_LT((ring->transform().position().xy() - head).magnitude(), 0.01f);
  int dimmed = 0, others = 0;
  for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
    MarkerControl* m = ref.get();
    if (!m || m == asked || !m->gameObject().activeInHierarchy()) continue;
    ++others;
    dimmed += m->marker->GetComponent<SpriteRenderer>()->color.a < 0.5f ? 1 : 0;
  }
  EXPECT_GT(others, 3);
  EXPECT_EQ(dimmed, others);
  // Answered: the next question gives the place its own picture back, dimmed once like every
  // other place now.
  Wait(1.6f);  // the answer buttons slide in
  for (Transform* child : Object("UIMultipleChoice").transform().children()) {
    auto* m = child->gameObject().GetComponent<MarkerControl>();
    if (m && child->gameObject().activeSelf() && m->mapName == Asked()->mapAnswer) TapUI(child->gameObject());
  }
  Step();
  ASSERT_TRUE(WaitForQuestion());
  ASSERT_NE(AskedMarker(), asked);
  EXPECT_EQ(std::string(picture->sprite->name), "marker");
  EXPECT_FLOAT_EQ(picture->color.a, 0.3f);
}
