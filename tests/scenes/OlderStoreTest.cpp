// A store file written by an earlier version of the game (data/older-game-prefs.txt: world 3
// level 1 played twice, level 2 once with mistakes, world 4 level 1, two flights, the last
// level chosen 4,1) opened by this one: the menus show the same stars, highscores and
// records, and the file keeps every key and value it had.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "components/level/UIHighscores.h"
#include "components/level/UIScoreLine.h"
#include "components/menu/UIWorldCard.h"
#include "engine/core/Clock.h"
#include "engine/prefs/PrefsText.h"
#include "rules/level/CountedText.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuFixture.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

struct OlderStore : MenuPlay {
  std::string original;

  void SetUp() override {
    MenuPlay::SetUp();
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path() / "data/older-game-prefs.txt";
    original = ReadFile(file.string());
    ASSERT_FALSE(original.empty()) << file;
    data.Write("prefs.txt", original);
    FilePrefs::UseDataFolder(data.Path());  // read afresh from the file
  }
  void TearDown() override {
    Clock::ClearFixedNow();
    MenuPlay::TearDown();
  }
  std::string CardStars(int world) {
    return Find("World" + std::to_string(world))->GetComponent<UIWorldCard>()->starsText->text;
  }
  // The texts of the score list's shown lines: label and score.
  std::vector<std::string> ScoreLines() {
    std::vector<std::string> lines;
    for (const UIScoreLine* line : Object("UIHighscores").GetComponent<UIHighscores>()->scoreLines())
      lines.push_back(line->label->text + " | " + line->score->text);
    return lines;
  }
};

TEST_F(OlderStore, ShowsTheSameStarsHighscoresAndRecordsAndKeepsEveryValue) {
  OpenMenu();
  Click("Speel");
  EXPECT_EQ(Carousel().currentPosition(), 4) << "at the world of the level chosen last";
  EXPECT_EQ(CardStars(2), "0 / 15");
  EXPECT_EQ(CardStars(3), "4 / 15");
  EXPECT_EQ(CardStars(4), "2 / 15");

  Menu().ShowLevelMenu(3);
  WaitForLevelButtons();
  EXPECT_EQ(TextOf("WorldStars").text, "4 van 15 sterren");
  const int expected[] = {3, 1, 0, 0, 0};
  for (int l = 1; l <= 5; ++l) {
    ASSERT_NE(LevelButton({3, l}), nullptr) << l;
    EXPECT_EQ(StarsOn(*LevelButton({3, l})), expected[l - 1]) << "level 3," << l;
  }
  EXPECT_TRUE(LevelButton({3, 5})->isLocked()) << "four stars in five levels";
  TapUI(LevelButton({3, 5})->gameObject());
  Step();
  EXPECT_EQ(LevelButton({3, 5})->lockedNotification->GetComponentInChildren<UI::Text>(true)->text,
            CountedText::LockedNotification(1));

  OpenMenu();
  Click("Highscores");
  EXPECT_EQ(ScoreLines(),
            (std::vector<std::string>{
                Questionnaire::GetQuestionTitle(QuestionName::WAAR_HOOFDSTAD_PROVINCIE) + " | 3",
                Questionnaire::GetQuestionTitle(QuestionName::WAAR_FRIESLAND) + " | 1"}));

  // Leaving the menus writes the store back: every key as it was.
  OpenMenu();
  engine->sceneManager().LoadSceneNow(LoadingScene::kName);
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  const PrefsTable before = PrefsText::Decode(original).table;
  const PrefsTable after = PrefsText::Decode(data.Read("prefs.txt")).table;
  for (const auto& [key, value] : before) {
    const auto kept = after.find(key);
    ASSERT_NE(kept, after.end()) << key;
    EXPECT_EQ(kept->second, value) << key;
  }
}

TEST_F(OlderStore, AFinishedPlayAddsItsRecordToTheEarlierOnes) {
  Clock::SetFixedNow({2027, 2, 1, 12, 0, 0});  // a day after the stored plays: no duplicate of one
  OpenMenu();
  Menu().ShowLevelMenu(3);
  WaitForLevelButtons();
  TapUI(LevelButton({3, 1})->gameObject());
  ASSERT_TRUE(WaitForScene(GameScene::kName));
  level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
  Wait(2.2f);
  Start();
  while (WaitForQuestion() && !HasFatalFailure()) {
    TapMarker(*AskedMarker());
    Step();
  }
  Wait(1.6f);
  TapUI(Object("ProgressButton"));
  Step();
  // Best first; of equal plays the earlier first; this play stands out.
  const std::vector<std::string> lines = ScoreLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "12/12 in " + UIScoreLine::TimeStyle(0) + " | 36")
      << "the first play, as it was stored";
  EXPECT_EQ(lines[1].find("<color=yellow>"), 0u) << lines[1];
  EXPECT_NE(lines[1].find("| <color=yellow><b>36</b></color>"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "12/12 in " + UIScoreLine::TimeStyle(1) + " | 34") << "the second, as it was stored";
  EXPECT_EQ(Stored().GetInt("3,1StarsEarnedHighest", -1), 3);
}

}  // namespace
