#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "components/quiz/PlaceKeyboard.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/FocusSystem.h"
#include "rules/level/LevelProgress.h"
#include "scenes/GameScene.h"
#include "scenes/MenuFixture.h"

// Whole plays with the keyboard alone: no pointer event from the main menu to the end panel
// and back.
namespace {

struct KeyboardPlay : MenuPlay {
  FocusSystem& Focus() { return *engine->GetSystem<FocusSystem>(); }
  std::string FocusedName() {
    UI::Button* b = Focus().focused();
    return b ? b->gameObject().name : std::string();
  }
  void Key(::Key key) { inject->PressKey(key); }
  // Tabs on until the focus is on the button the test names (at most a lap of them).
  bool TabTo(const std::function<bool(UI::Button&)>& wanted) {
    for (int i = 0; i < 40; ++i) {
      if (UI::Button* b = Focus().focused(); b && Focus().ringShown() && wanted(*b)) return true;
      Key(Key::Tab);
    }
    return false;
  }
  bool TabTo(const std::string& name) {
    return TabTo([&name](UI::Button& b) { return b.gameObject().name == name; });
  }
  void Attach() {
    ASSERT_TRUE(WaitForScene(GameScene::kName));
    Step(2);
    GameObject* root = Find(GameScene::kGameLevel);
    ASSERT_NE(root, nullptr);
    level = root->GetComponent<GameLevel>();
    quiz = root->GetComponent<QuestionManager>();
  }
  std::string Said() { return engine->GetSystem<Announcer>()->said(); }

  // The arrows from one place to another, found breadth first; empty when there is none.
  static std::vector<::Key> WayOfArrows(const PlaceKeyboard& keys, MarkerControl* from, MarkerControl* to) {
    struct Arrow {
      ::Key key;
      float dx, dy;
    };
    const Arrow arrows[] = {{Key::Left, -1, 0}, {Key::Right, 1, 0}, {Key::Up, 0, 1}, {Key::Down, 0, -1}};
    std::map<MarkerControl*, std::pair<MarkerControl*, ::Key>> came{{from, {nullptr, Key::Left}}};
    std::deque<MarkerControl*> open{from};
    while (!open.empty() && !came.count(to)) {
      MarkerControl* at = open.front();
      open.pop_front();
      for (const Arrow& a : arrows) {
        MarkerControl* next = keys.Nearest(at, a.dx, a.dy);
        if (!next || came.count(next)) continue;
        came[next] = {at, a.key};
        open.push_back(next);
      }
    }
    std::vector<::Key> way;
    if (!came.count(to)) return way;
    for (MarkerControl* at = to; at != from; at = came[at].first) way.insert(way.begin(), came[at].second);
    return way;
  }
};

TEST_F(KeyboardPlay, AMultipleChoiceLevelFromTheMainMenuToItsEndAndBackByKeysAlone) {
  LevelProgress().SetLastChosen({3, 1});
  OpenMenu();
  EXPECT_FALSE(Focus().ringShown()) << "no ring before a key";
  Key(Key::Tab);
  EXPECT_EQ(FocusedName(), "Speel") << "the obvious next step has the focus first";
  EXPECT_TRUE(Focus().ringShown());
  Key(Key::Enter);
  ASSERT_TRUE(Shown(Menu().uiWorldMenu));
  Step(2);
  EXPECT_EQ(FocusedName(), "World3") << "the ring goes on with the view, to the middle card";
  Key(Key::Right);
  Step(2);
  EXPECT_EQ(FocusedName(), "World4") << "and follows the carousel";
  Key(Key::Left);
  Step(2);
  Key(Key::Enter);
  ASSERT_TRUE(Shown(Menu().uiLevelMenu));
  EXPECT_EQ(Menu().worldInView(), 3);
  WaitForLevelButtons();
  ASSERT_TRUE(TabTo([](UI::Button& b) {
    auto* play = b.GetComponent<UIButtonPlay>();
    return play && play->level() == LevelId{3, 2};
  }));
  Key(Key::Enter);
  Attach();
  ASSERT_EQ(level->level()->questionType, QuestionType::MEERKEUZE);
  EXPECT_EQ(FocusedName(), "StartButton");
  Key(Key::Enter);

  const ::Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
  int asked = 0;
  while (WaitForQuestion()) {
    const QuestionPtr q = Asked();
    ASSERT_NE(q, nullptr);
    auto* choices = Object("UIMultipleChoice").GetComponent<UIMultipleChoice>();
    int right = -1, wrong = -1;
    for (size_t i = 0; i < choices->choiceAnswers.size(); ++i) {
      const GameObject& button = choices->choiceAnswers[i]->transform().parent()->gameObject();
      if (!button.activeSelf()) continue;
      if (button.GetComponent<MarkerControl>()->mapName == q->mapAnswer) {
        right = static_cast<int>(i);
      } else {
        wrong = static_cast<int>(i);
      }
    }
    ASSERT_GE(right, 0) << q->name;
    // The answer button the focus is on, -1 for none (the buttons carry their place's name).
    const auto focusedAnswer = [&] {
      for (size_t i = 0; i < choices->choiceAnswers.size(); ++i) {
        if (Focus().focused() ==
            choices->choiceAnswers[i]->transform().parent()->gameObject().GetComponent<UI::Button>())
          return static_cast<int>(i);
      }
      return -1;
    };
    if (asked == 0) {
      EXPECT_EQ(focusedAnswer(), 0) << FocusedName() << ": after Start! the keys are on the answers";
      EXPECT_TRUE(Focus().ringShown());
    }
    if (asked == 1) {
      // Enter on the focused answer answers; the arrows walk the grid (0 1 / 2 3).
      const int at = focusedAnswer();
      ASSERT_GE(at, 0) << FocusedName();
      if (right % 2 != at % 2) Key(right % 2 ? Key::Right : Key::Left);
      if (right / 2 != at / 2) Key(right / 2 ? Key::Down : Key::Up);
      ASSERT_EQ(focusedAnswer(), right);
      Key(Key::Enter);
      Step(2);
      EXPECT_FALSE(level->uiPaused->activeSelf()) << "Enter paused the level";
      EXPECT_EQ(Panel("UIQuestions").subText->text, "Goed.") << q->name;
      ++asked;
      continue;
    }
    if (asked == 0 && wrong >= 0) {
      Key(digits[wrong]);
      Step(2);
      EXPECT_NE(Panel("UIQuestions").subText->text, "Goed.");
      EXPECT_EQ(Panel("UIQuestions").subSign->text, UIMainAndSub::kWrongSign);
      EXPECT_TRUE(Text::StartsWith(choices->choiceAnswers[static_cast<size_t>(wrong)]->text,
                                   UIMainAndSub::kWrongSign))
          << "the wrong answer is marked by a sign, not by its colour alone";
    }
    Key(digits[right]);
    Step(2);
    EXPECT_EQ(Panel("UIQuestions").subText->text, "Goed.") << q->name;
    EXPECT_EQ(Panel("UIQuestions").subSign->text, UIMainAndSub::kRightSign);
    ++asked;
  }
  ASSERT_GT(asked, 3);
  ASSERT_TRUE(WaitFor([this] { return Object("UIFinished").activeInHierarchy(); }, 4));
  Step(2);
  EXPECT_EQ(FocusedName(), "NextButton") << "the end panel keeps the keys to itself";
  EXPECT_NE(Said().find("Goed."), std::string::npos);
  EXPECT_NE(Said().find("Score: "), std::string::npos);
  EXPECT_NE(Said().find(quiz->play()->result()->Title()), std::string::npos) << Said();
  ASSERT_TRUE(TabTo("FinishedMenuButton"));
  Key(Key::Enter);
  ASSERT_TRUE(WaitForScene(MenuScene::kName));
  Step(2);
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  EXPECT_EQ(Menu().worldInView(), 3);
}

TEST_F(KeyboardPlay, AConfirmationKeepsTheKeysToItselfAndEnterKeeps) {
  OpenMenu();
  ASSERT_TRUE(TabTo("Opties"));
  Key(Key::Enter);
  Step(2);
  ASSERT_TRUE(TabTo("ResetButton"));
  Key(Key::Enter);
  Step(2);
  ASSERT_TRUE(Object("Surelayer").activeSelf());
  EXPECT_EQ(FocusedName(), "SureNo") << "keeping is the default";
  for (int i = 0; i < 4; ++i) {
    Key(Key::Tab);
    EXPECT_TRUE(FocusedName() == "SureYes" || FocusedName() == "SureNo")
        << "Tab left the dialog: " << FocusedName();
  }
  ASSERT_TRUE(TabTo("SureNo"));
  Key(Key::Enter);
  Step(2);
  EXPECT_FALSE(Object("Surelayer").activeSelf());
}

TEST_F(KeyboardPlay, APointAtLevelAnsweredByMovingTheRingFromPlaceToPlace) {
  Open({3, 1});
  Step(2);
  Key(Key::Enter);  // Start!
  auto* keys = Find("PlaceKeyboard")->GetComponent<PlaceKeyboard>();
  ASSERT_NE(keys, nullptr);
  int asked = 0;
  while (WaitForQuestion()) {
    const QuestionPtr q = Asked();
    ASSERT_NE(q, nullptr);
    MarkerControl* target = quiz->MarkerOf(*q);
    ASSERT_NE(target, nullptr);
    if (!keys->focused()) Key(Key::Right);
    // The shortest way of arrows there: every place can be reached.
    for (const ::Key key : WayOfArrows(*keys, keys->focused(), target)) Key(key);
    ASSERT_EQ(keys->focused(), target) << q->name;
    EXPECT_TRUE(Object("UIPlaceKind").activeSelf());
    const std::string kind = TextOf("PlaceKind").text;
    EXPECT_EQ(kind, QuestionPhrase::GetKindByType(q->phraseType));
    EXPECT_EQ(kind.find(q->name), std::string::npos) << "the kind, not the name";
    Key(Key::Enter);
    Step(2);
    EXPECT_EQ(Panel("UIQuestions").subText->text, "Goed.") << q->name;
    ++asked;
  }
  EXPECT_GT(asked, 3);
  EXPECT_EQ(quiz->play()->score(), asked);
}

}  // namespace
