// Every text the player can read, from every source that makes one: the catalogue's
// questions and answers, titles, break sentences, level and result texts, counted texts,
// and whatever the panels of the game, menu and loading scenes show during real plays.
// None may carry a typing slip or an English word left over.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "components/level/UIScoreLine.h"
#include "components/map/MarkerEvent.h"
#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/level/CountedText.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "rules/quiz/BreakSentences.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/QuestionPhrase.h"
#include "rules/quiz/Questionnaire.h"
#include "scenes/EditModeFixture.h"
#include "scenes/GamePlayFixture.h"

namespace {

// What is wrong with a text, or empty: two full stops in a row (an ellipsis of three is
// punctuation), two blanks in a row or one at an end, "?!" or "!!", or one of the English
// words that used to slip in.
std::string Slip(std::string text) {
  // Rich-text mark-up is no text the player reads.
  for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
    const size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
  }
  for (size_t i = 0; i < text.size();) {
    size_t end = i;
    while (end < text.size() && text[end] == '.') ++end;
    if (end - i == 2 || end - i > 3) return "two full stops";
    i = end == i ? i + 1 : end;
  }
  // Its three blanks are part of the line's look, on purpose.
  if (text != Levels::kTijdSlapend && text.find("  ") != std::string::npos) return "two blanks";
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return "a blank at an end";
  if (text.find("?!") != std::string::npos || text.find("!!") != std::string::npos) return "\"?!\" or \"!!\"";
  static const std::set<std::string> english = {"break", "the", "and", "take", "your", "local"};
  std::string word;
  for (size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (std::isalpha(c) || c >= 0x80) {
      word += static_cast<char>(std::tolower(c));
      continue;
    }
    if (english.count(word)) return "the English word \"" + word + "\"";
    word.clear();
  }
  return "";
}

void ExpectNoSlips(const std::map<std::string, std::string>& textsAndSources) {
  for (const auto& [text, source] : textsAndSources) {
    const std::string slip = Slip(text);
    EXPECT_TRUE(slip.empty()) << source << ": \"" << text << "\" has " << slip;
  }
}

}  // namespace

TEST(PlayerTexts, TheCheckFindsEachKindOfSlip) {
  for (const char* bad : {"Dit is het goede antwoord..", "Nog  1 ster", "take a breather", "highscore local",
                          "Neem The Break", "Wacht....", "put your feet up", "rock and roll", "Klaar?!",
                          "Op slot!!", "8/10 in 46 sec. ", " Zeeland"}) {
    EXPECT_FALSE(Slip(bad).empty()) << bad;
  }
  for (const char* good :
       {"Laden...", "Wat is dit?", "tijd:   Zzzzz", "<color=yellow><b>8/10 in 46 sec.</b></color>",
        "Waar is het Twentekanaal?", "Theemeer", "Zeeland", "Ga naar de Oosterschelde!"}) {
    EXPECT_EQ(Slip(good), "") << good;
  }
}

TEST(PlayerTexts, TextsOfTheRulesHaveNoSlips) {
  std::map<std::string, std::string> texts;
  auto add = [&texts](const std::string& text, const std::string& source) { texts.emplace(text, source); };

  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    const auto table = static_cast<QuestionCatalogue::Table>(t);
    const std::string source(QuestionCatalogue::TableName(table));
    for (const auto& q : QuestionCatalogue::Get(table)) {
      const PhraseType type = q->phraseType;
      add(q->name, source + " name");  // the multiple-choice buttons
      const std::string sentences[] = {
          Text::Format(QuestionPhrase::GetWherePhraseByType(type), q->name),
          Text::Format(QuestionPhrase::GetFlyToPhraseByType(type), q->name),
          QuestionPhrase::GetWhichPhraseByType(type),
          Text::Format("Nee, dat is {0}.", Text::Format(QuestionPhrase::GetAnswerByType(type), q->name))};
      for (const std::string& sentence : sentences) {
        add(sentence, source + ": " + q->name);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(sentence.front()))) << sentence;
        // A bracket tells two questions apart for the tables, never for the player.
        EXPECT_EQ(sentence.find_first_of("()[]"), std::string::npos) << sentence;
      }
      // An order, not a question.
      EXPECT_EQ(sentences[1].back(), '!') << sentences[1];
    }
  }
  for (size_t n = 0; n < EnumNames<QuestionName>::names.size(); ++n) {
    const std::string title = Questionnaire::GetQuestionTitle(static_cast<QuestionName>(n));
    add(title, "title");
    for (int32_t count : {1, 12}) add(GameLevel::WelcomeText(title, count), "welcome");
  }
  for (const auto sentence : BreakSentences::kSentences) add(std::string(sentence), "break sentence");

  Levels::Table table = Levels::BuildTable();
  for (const WorldDef& world : table.worlds) add(world.worldName, "world name");
  struct Play {
    int32_t amount, corrects, tries;
    float seconds;
  } plays[] = {{10, 0, 0, 0}, {10, 10, 10, 25}, {10, 7, 10, 30}, {10, 0, 1, 3},
               {10, 1, 1, 3}, {10, 5, 5, 4000}, {3, 2, 4, 65.9f}};
  for (const LevelEntry& level : table.levels) {
    add(level.label, "level label");
    for (const Play& p : plays) {
      const PlayResult result = PlayResult::Of(level, p.amount, p.tries, p.corrects, p.seconds);
      add(result.Title(), "result title of " + level.id.ToString());
      add(result.Message(), "result message of " + level.id.ToString());
      add(result.TimeLine(), "result time of " + level.id.ToString());
    }
  }
  for (float seconds : {0.0f, 46.5f, 75.0f, 3600.0f}) add(UIScoreLine::TimeStyle(seconds), "score line time");
  for (int64_t stars : {0, 1, 2, 5}) {
    add(CountedText::Stars(stars), "stars");
    add(CountedText::LockedNotification(stars), "lock balloon");
  }
  texts.erase("");  // an empty line shows nothing
  ExpectNoSlips(texts);
}

namespace {

// Plays levels as a player does and keeps every text of the scene at each step that
// changes what the panels say, hidden panels included.
struct ShownTexts : GamePlay {
  std::map<std::string, std::string> shown;

  void Keep(const std::string& moment) {
    for (UI::Text* text : engine->FindObjectsOfType<UI::Text>(true)) {
      if (!text->text.empty()) shown.emplace(text->text, moment);
    }
  }
  void TapAndKeep(MarkerControl& marker, const std::string& moment) {
    TapMarker(marker);
    Step();
    Keep(moment);
  }
};

TEST_F(ShownTexts, PanelsOfPlaysAndMenusHaveNoSlips) {
  Open({3, 1});
  Keep("welcome");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Keep("question");
  for (MarkerControl* wrong : WrongMarkers(3)) TapAndKeep(*wrong, "wrong answer");
  EXPECT_EQ(Panel("UIQuestions").subText->text, "Dit is het goede antwoord.");
  TapUI(Object("PauseButton"));
  Step();
  Keep("pause");
  TapUI(Object("ContinueButton"));
  Step();
  while (WaitForQuestion() && !HasFatalFailure()) {
    Keep("question");
    TapAndKeep(*AskedMarker(), "right answer");
  }
  Wait(1.6f);
  Keep("finished");
  TapUI(Object("ProgressButton"));
  Step();
  Keep("score list");

  Open({3, 2});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Step(100);  // the answer buttons slide in
  Keep("multiple choice");

  Open({3, 5});
  level->timeToPlay = 11;  // a short flight
  Start();
  ASSERT_TRUE(WaitForQuestion(2));
  Keep("fly order");
  AskedMarker()->OnChosen(MarkerChoice::FlownOver);
  Step();
  for (int i = 0; i < 30 * 60 && quiz->status() != QuestionStatus::FINISHED; ++i)
    Step();  // the clock runs out
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  Wait(1.6f);  // the end panel moves in
  Keep("fly finished");
  EXPECT_EQ(TextOf("ResultMessage").text, "1 plaats bezocht");
  TapUI(Object("HighscoreButton"));
  Step();
  Keep("fly score list");
  EXPECT_EQ(TextOf("ScoresHeader").text, "Topscores");

  engine->sceneManager().LoadSceneNow("Menu");
  Step();
  Keep("menu");
  engine->sceneManager().LoadSceneNow("Loading");
  Step();
  Keep("loading");

  for (const char* reached : {"Goed.", "Pauze", "Speel", "Laden..."})
    EXPECT_TRUE(shown.count(reached)) << reached;
  ExpectNoSlips(shown);
}

// Edit mode worked through its messages: every line the edit screen writes, its buttons and
// its dialog.
struct EditTexts : EditMode {
  std::map<std::string, std::string> shown;
  void Keep(const std::string& moment) {
    for (UI::Text* text : engine->FindObjectsOfType<UI::Text>(true)) {
      if (!text->text.empty()) shown.emplace(text->text, moment);
    }
  }
};

TEST_F(EditTexts, TheEditScreensLinesHaveNoSlips) {
  OpenEdit({3, 1});
  Keep("edit mode");
  Tap("LockButton");
  Keep("padlock");
  Tap("SearchButton");
  Keep("search");
  Type("x");
  Enter();
  Keep("too short");
  inject->PressKey(Key::Backspace);
  Type("Oude Haven");
  Enter();
  Keep("new place");
  Tap("SelectedButton");
  Keep("no question yet");
  Tap("PositionButton");
  Keep("position asked");
  inject->Tap(FreeMapPoint());
  Step();
  Keep("position given");
  Tap("BiggerButton");
  Keep("size");
  Tap("TypeButton");
  Keep("type");
  Tap("ConfirmButton");
  Keep("saved");
  TapPlace(Place("Oude Haven"));
  Tap("SelectedButton");
  Tap("SelectedButton");
  Keep("rename offered");
  Type(" Noord");
  Enter();
  Keep("renamed");
  Tap("DeleteButton");
  Keep("delete asked");
  Tap("CancelButton");
  Keep("not deleted");
  Tap("DeleteButton");
  Tap("ConfirmButton");
  Keep("deleted");
  Search("sneek");
  Keep("found");
  Tap("CancelButton");
  Keep("cancelled");
  Tap("ExitButton");
  Keep("exit dialog");
  for (const char* reached : {"Bewerken", "Te weinig letters.", "Plaats onbekend.", "Nieuwe plaats. Oké?",
                              "De naam is nu Oude Haven Noord.", "Oude Haven Noord is verwijderd.",
                              "Gevonden.", "Wil je de wijzigingen bewaren?"})
    EXPECT_TRUE(shown.count(reached)) << reached;
  ExpectNoSlips(shown);
}

}  // namespace
