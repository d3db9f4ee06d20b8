#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/ui/ScrollRect.h"
#include "level/LastLevelPlayed.h"
#include "level/WorldStars.h"
#include "menu/components/MenuFunctions.h"
#include "menu/components/UILevelMenu.h"
#include "menu/components/UILine.h"
#include "menu/components/UIOnOff.h"
#include "menu/components/UISelectMenu.h"
#include "quiz/QuestionSelection.h"
#include "scenes/MenuFixture.h"

namespace {

struct MenuNavigation : MenuPlay {
  // Plays the open game scene to its end, every place right at the first try.
  void PlayToTheEnd() {
    level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
    quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
    Wait(2.2f);  // the camera's move to the map
    Start();
    while (WaitForQuestion() && !HasFatalFailure()) {
      MarkerControl* marker = Asked()->marker.get();
      ASSERT_NE(marker, nullptr);
      TapMarker(*marker);
      Step();
    }
    ASSERT_EQ(quiz->mStatus, QuestionStatus::FINISHED);
    Wait(1.6f);
    ASSERT_TRUE(Object("UIFinished").activeSelf());
  }
  UISelectMenu& Select() { return *Menu().uiSelect->GetComponent<UISelectMenu>(); }
  // The first line whose question is asked at levels one and two.
  size_t LineAskedAtLevelOne() {
    for (size_t i = 0; i < Select().mQuestions.size(); ++i)
      if (QuestionSelection::SwitchOn(Select().mQuestions[i]->difficulty, 0)) return i;
    ADD_FAILURE() << "no question asked at level one";
    return 0;
  }
};

// The whole road of a player: main menu, carousel, a level played, back with its stars,
// a question switched off that stays off after a restart, and the reset.
TEST_F(MenuNavigation, FromTheMainMenuThroughAPlayAndBackToTheChoiceOfQuestionsAndAReset) {
  OpenMenu();
  EXPECT_TRUE(Shown(Menu().uiMainMenu));
  EXPECT_EQ(Carousel().currentPosition(), 1) << "a fresh start opens the carousel at world 1";
  GoToWorld(3);
  EXPECT_EQ(Menu().worldInView, 3);
  for (int l = 1; l <= 5; ++l) {
    UIButtonPlay* button = LevelButton("3," + std::to_string(l));
    ASSERT_NE(button, nullptr) << l;
    EXPECT_EQ(StarsOn(*button), 0);
    EXPECT_EQ(button->gameObject().rectTransform()->anchoredPosition.y, UILevelMenu::ButtonHeight(5, 5 - l)) << l;
  }
  EXPECT_TRUE(LevelButton("3,5")->IsLocked) << "no stars: the fly level is shut";

  Click("PlayButton4");  // the highest button: level 1
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,1");
  EXPECT_EQ(Stored().GetString(LastLevelPlayed::kKey), "3,1");
  PlayToTheEnd();
  const int32_t stars = level->mLevelDef->StarsEarnedHighest;
  ASSERT_GT(stars, 0);

  Click("FinishedMenuButton");
  ASSERT_TRUE(WaitForScene(MenuScene::kName));
  Step(2);
  EXPECT_TRUE(Shown(Menu().uiLevelMenu)) << "back in the level menu of the world played";
  EXPECT_EQ(Carousel().currentPosition(), 3);
  WaitForLevelButtons();
  ASSERT_NE(LevelButton("3,1"), nullptr);
  EXPECT_EQ(StarsOn(*LevelButton("3,1")), stars);

  // One question off for levels one and two.
  Click("QuestionsButton");
  ASSERT_TRUE(Shown(Menu().uiSelect));
  EXPECT_EQ(Select().header->text, "Friesland");
  const size_t i = LineAskedAtLevelOne();
  const QuestionPtr question = Select().mQuestions[i];
  const int32_t before = QuestionManager::CountActiveQuestions(Select().mQuestions, *Levels::GetLevelDef(1, 3));
  UILine& line = *Select().SelectLines[i];
  // Scrolled into view first, should it lie below the list's edge.
  Object("Viewport").GetComponent<UI::ScrollRect>()->ScrollBy({0, static_cast<float>(i) * UISelectMenu::kLineHeight});
  Step();
  TapUI(line.Checkbox[0]->gameObject());
  Step();
  EXPECT_FALSE(line.Checkbox[0]->IsOn);
  Click("SelectBack");
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  const std::string key = "WAAR_FRIESLAND-" + question->mQuestion;
  EXPECT_EQ(Stored().GetInt(key, -1), QuestionSelection::FromSwitches(question->presetdiff, false,
                                                                       QuestionSelection::SwitchOn(question->presetdiff, 1)))
      << "stored when the view was left";

  // A restart of the scene keeps the choice, and the level asks one question less.
  OpenMenu();
  Menu().ShowSelect(3);
  Step();
  ASSERT_LT(i, Select().SelectLines.size());
  EXPECT_EQ(Select().mQuestions[i], question);
  EXPECT_FALSE(Select().SelectLines[i]->Checkbox[0]->IsOn);
  SceneLoaderAsync::SetParam("level", "3,1", true);
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step(2);
  EXPECT_EQ(Panel("UIStartPlay").subText->text,
            GameLevel::WelcomeText(Questionnaire::getQuestionTitle(QuestionName::WAAR_FRIESLAND), before - 1));

  // The reset, confirmed: every star and choice gone.
  OpenMenu();
  Click("Opties");
  Click("ResetButton");
  EXPECT_TRUE(Object("Surelayer").activeSelf());
  Click("SureYes");
  EXPECT_FALSE(Object("Surelayer").activeSelf());
  EXPECT_TRUE(Object("ResetDone").activeSelf());
  FilePrefs after = Stored();
  for (const LevelDef& l : Levels::AvailableLevels()) EXPECT_FALSE(after.HasKey(l.StarsKey())) << l.Hash();
  EXPECT_FALSE(after.HasKey(key));
  EXPECT_FALSE(after.HasKey(LastLevelPlayed::kKey));
  EXPECT_EQ(question->difficulty, question->presetdiff) << "the shared question is back at its preset";
  inject->PressKey(Key::Escape);
  Step();
  GoToWorld(3);
  EXPECT_EQ(StarsOn(*LevelButton("3,1")), 0);
}

}  // namespace
