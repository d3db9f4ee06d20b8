#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "QuizFixture.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/edit/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/LevelDef.h"
#include "rules/quiz/Questionnaire.h"
#include "support/LogCapture.h"

namespace {
QuestionMark Record(std::string name, std::string marker = "custom", int level = 1,
                    MarkerType type = MarkerType::PLACE) {
  QuestionMark record;
  record.name = std::move(name);
  record.marker = std::move(marker);
  record.level = level;
  record.type = type;
  return record;
}

void StoreRecords(QuestionName name, const std::vector<QuestionMark>& records) {
  JsonFile::WriteJSONQuestionsList(records, Questionnaire::GetQuestionsFileName(name));
}

QuestionPtr Named(const Questionnaire& questionnaire, std::string_view name) {
  for (const auto& q : questionnaire.mQuestions) {
    if (q->mQuestion == name) return q;
  }
  return nullptr;
}

std::vector<std::string> Names(const std::vector<QuestionPtr>& questions) {
  std::vector<std::string> names;
  for (const auto& q : questions) names.push_back(q->mQuestion);
  return names;
}

// Deals until the question of that name is current.
void DealUntil(Questionnaire& questionnaire, std::string_view name, int at_difficulty) {
  for (int i = 0; i < 200; ++i) {
    questionnaire.nextRandomQuestion(at_difficulty);
    if (questionnaire.getCurrentQuestion()->mQuestion == name) return;
  }
  FAIL() << name << " never dealt";
}

class QuestionnaireTest : public QuizFixture {};
}  // namespace

TEST_F(QuestionnaireTest, LoadingNumbersTheTableAndAppendsCustomQuestions) {
  StoreRecords(QuestionName::WAAR_PROVINCIES,
               {Record("groningen", "groningen"), Record("Mijn dorp"), Record("MIJN DORP", "lek"),
                Record("Lekje", "lek", 2, MarkerType::WATER)});
  const Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  ASSERT_EQ(questionnaire.mQuestions.size(), 14u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(questionnaire.mQuestions[i], Questionnaire::getQuestionList(QuestionName::WAAR_PROVINCIES)[i]);
    EXPECT_EQ(questionnaire.mQuestions[i]->Id, i + 1);
  }
  const Question& custom = *questionnaire.mQuestions[12];
  EXPECT_EQ(custom.mQuestion, "Mijn dorp");  // the first of two records of a name
  EXPECT_EQ(custom.mMapAnswer, MapName::CUSTOM);
  EXPECT_EQ(custom.Id, 0);
  EXPECT_EQ(questionnaire.mQuestions[13]->mMapAnswer, MapName::LEK);
  EXPECT_EQ(questionnaire.mQuestions[13]->mPhraseType, PhraseType::WATER);
  EXPECT_EQ(questionnaire.rounded, -1);
  EXPECT_EQ(questionnaire.mQuestionName, QuestionName::WAAR_PROVINCIES);
  EXPECT_FALSE(questionnaire.mCurrentQuestion);

  // Custom questions are new at every load; catalogue ones are shared.
  const Questionnaire again(QuestionName::WAAR_PROVINCIES);
  EXPECT_NE(again.mQuestions[12], questionnaire.mQuestions[12]);
  EXPECT_EQ(again.mQuestions[0], questionnaire.mQuestions[0]);
}

TEST_F(QuestionnaireTest, UnreadableCustomDocumentsAddNothing) {
  for (const char* text : {"", "not json", "{\"Items\":3}", "[1,2]", "{\"Items\":[1,\"x\"]}"}) {
    JsonFile::WriteJSON(text, "friesland-questions");
    EXPECT_EQ(Questionnaire(QuestionName::WAAR_FRIESLAND).mQuestions.size(), 40u) << text;
  }
}

TEST_F(QuestionnaireTest, MergeMatchesNamesIgnoringCase) {
  const auto& table = Questionnaire::getQuestionList(QuestionName::WAAR_PROVINCIES);
  const auto merged = Questionnaire::Merge(table, {Record("groningen"), Record("ZEELAND"), Record("Texel")});
  ASSERT_EQ(merged.size(), 13u);
  EXPECT_EQ(merged.back()->mQuestion, "Texel");
  EXPECT_EQ(Questionnaire::Merge(table, {}).size(), 12u);
}

TEST_F(QuestionnaireTest, StoredChoicesApplyPerQuestionnaire) {
  FilePrefs& prefs = FilePrefs::Instance();
  prefs.SetInt("WAAR_FRIESLAND-Leeuwarden", 16);
  prefs.SetInt("WAAR_FRIESLAND-Dokkum", -1);  // ignored
  prefs.SetInt("WAAR_UTRECHT-Amsterdam-Rijnkanaal ", 18);
  prefs.SetInt("WAAR_FRIESLAND-Mijn dorp", 17);
  StoreRecords(QuestionName::WAAR_FRIESLAND, {Record("Mijn dorp", "custom", 0)});

  const Questionnaire friesland(QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(Named(friesland, "Leeuwarden")->difficulty, 16);
  EXPECT_EQ(Named(friesland, "Dokkum")->difficulty, 2);
  EXPECT_EQ(Named(friesland, "Mijn dorp")->difficulty, 17);
  EXPECT_EQ(Named(Questionnaire(QuestionName::WAAR_HOOFDSTAD_PROVINCIE), "Leeuwarden")->difficulty, 1);
  // Stored under the name with its old trailing blank: read under today's name.
  const QuestionPtr canal = Named(Questionnaire(QuestionName::WAAR_UTRECHT), "Amsterdam-Rijnkanaal");
  ASSERT_TRUE(canal);
  EXPECT_EQ(canal->difficulty, 18);
}

// A store written before questions were renamed: their choices and the records of their
// moved markers are read under today's names, and the player's own places keep theirs.
TEST_F(QuestionnaireTest, AStoreWrittenBeforeTheRenamesKeepsItsChoicesAndPlaces) {
  FilePrefs& prefs = FilePrefs::Instance();
  prefs.SetInt("WAAR_GRONINGEN-Wildervank", 17);
  prefs.SetInt("WAAR_GRONINGEN-Nieuwe Schans", 18);
  prefs.SetInt("WAAR_ZUIDHOLLAND-IJssel", 16);
  prefs.SetInt("WAAR_ZUIDHOLLAND-Hollandse IJssel", 19);  // a choice made after wins
  QuestionMark canal = Record("Wildervank", "wildervankkanaal", 18, MarkerType::WATER);
  canal.pos = {3, 4, 0};
  StoreRecords(QuestionName::WAAR_GRONINGEN, {canal, Record("Wildervank", "custom", 1)});
  StoreRecords(QuestionName::WAAR_ZUIDHOLLAND, {Record("IJssel", "ijssel", 1, MarkerType::WATER)});

  const Questionnaire groningen(QuestionName::WAAR_GRONINGEN);
  ASSERT_TRUE(Named(groningen, "Oosterdiep"));
  EXPECT_EQ(Named(groningen, "Oosterdiep")->difficulty, 17);
  EXPECT_EQ(Named(groningen, "Bad Nieuweschans")->difficulty, 18);
  EXPECT_FALSE(prefs.HasKey("WAAR_GRONINGEN-Wildervank"));
  EXPECT_EQ(prefs.GetInt("WAAR_GRONINGEN-Oosterdiep", -1), 17);
  // The moved canal is the Oosterdiep's record now; the player's own Wildervank stays theirs.
  const auto records = JsonFile::ReadJSONQuestionsList("groningen-questions");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Oosterdiep");
  EXPECT_EQ(records[0].marker, "wildervankkanaal");
  EXPECT_EQ(records[0].pos, canal.pos);
  EXPECT_EQ(records[1].name, "Wildervank");
  EXPECT_EQ(records[1].marker, "custom");
  ASSERT_TRUE(Named(groningen, "Wildervank"));
  EXPECT_EQ(Named(groningen, "Wildervank")->mMapAnswer, MapName::CUSTOM);
  EXPECT_EQ(groningen.mQuestions.size(),
            Questionnaire::getQuestionList(QuestionName::WAAR_GRONINGEN).size() + 1);

  // The Zuid-Holland IJssel became the Hollandse IJssel, and its marker another place.
  const Questionnaire zuidHolland(QuestionName::WAAR_ZUIDHOLLAND);
  EXPECT_EQ(Named(zuidHolland, "Hollandse IJssel")->difficulty, 19);
  EXPECT_FALSE(Named(zuidHolland, "IJssel"));
  EXPECT_FALSE(prefs.HasKey("WAAR_ZUIDHOLLAND-IJssel"));
  const auto moved = JsonFile::ReadJSONQuestionsList("zuidholland-questions");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].name, "Hollandse IJssel");
  EXPECT_EQ(moved[0].marker, "hollandseijssel");

  // A second read finds nothing more to move.
  const std::string text = JsonFile::ReadJSON("groningen-questions");
  Questionnaire::MoveRenamedQuestions(QuestionName::WAAR_GRONINGEN);
  EXPECT_EQ(JsonFile::ReadJSON("groningen-questions"), text);
  EXPECT_EQ(prefs.GetInt("WAAR_GRONINGEN-Oosterdiep", -1), 17);
}

TEST_F(QuestionnaireTest, SyncStoresChoicesLogsAndFlushesAndClearUndoes) {
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  const QuestionPtr dokkum = Named(questionnaire, "Dokkum");
  const QuestionPtr drachten = Named(questionnaire, "Drachten");
  dokkum->difficulty = 17;
  drachten->difficulty = 3;  // not a user choice: neither written nor deleted
  FilePrefs::Instance().SetInt("WAAR_FRIESLAND-Drachten", 18);
  {
    LogCapture log;
    questionnaire.SyncQuestionsToPrefs(questionnaire.getAllQuestions());
    EXPECT_TRUE(log.Contains("Stored in prefs: WAAR_FRIESLAND-Dokkum value: 17"));
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  EXPECT_EQ(FilePrefs::Instance().GetInt("WAAR_FRIESLAND-Dokkum", -1), 17);
  EXPECT_EQ(FilePrefs::Instance().GetInt("WAAR_FRIESLAND-Drachten", -1), 18);
  EXPECT_NE(mFolder.Read("prefs.txt").find("WAAR_FRIESLAND-Dokkum"), std::string::npos);  // flushed

  dokkum->difficulty = 2;
  questionnaire.ReloadQuestions();
  EXPECT_EQ(dokkum->difficulty, 17);

  questionnaire.ClearQuestionsPrefs({dokkum});
  EXPECT_FALSE(FilePrefs::Instance().HasKey("WAAR_FRIESLAND-Dokkum"));
  EXPECT_EQ(dokkum->difficulty, 2);
  questionnaire.ReloadQuestions();
  EXPECT_EQ(dokkum->difficulty, 2);
}

TEST_F(QuestionnaireTest, SyncFlushesAlsoWhenNothingIsWritten) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  FilePrefs::Instance().SetString("marker", "x");
  questionnaire.SyncQuestionsToPrefs(questionnaire.getAllQuestions());
  EXPECT_NE(mFolder.Read("prefs.txt").find("marker"), std::string::npos);
}

TEST_F(QuestionnaireTest, DealsEveryEnabledQuestionOncePerPass) {
  Questionnaire questionnaire(QuestionName::WAAR_GRONINGEN);
  std::multiset<Question*> dealt;
  EXPECT_EQ(questionnaire.getTimesAnsweredAll(), -1);
  for (int i = 0; i < 19; ++i) {
    ASSERT_TRUE(questionnaire.nextRandomQuestion(1));
    EXPECT_EQ(questionnaire.rounded, 0);
    Question& q = *questionnaire.getCurrentQuestion();
    EXPECT_EQ(q.presetdiff, 1);
    dealt.insert(&q);
    q.checkAnswer(MapName::UNDEFINED);
  }
  EXPECT_EQ(std::set<Question*>(dealt.begin(), dealt.end()).size(), 19u);
  EXPECT_EQ(questionnaire.getQuestionsAmount(), 19);
  // The next call starts the second pass with an answered question.
  EXPECT_FALSE(questionnaire.nextRandomQuestion(1));
  EXPECT_EQ(questionnaire.getTimesAnsweredAll(), 1);
  EXPECT_EQ(questionnaire.index, 1);
}

TEST_F(QuestionnaireTest, AMaskMatchingNothingPlaysTheWholeTable) {
  Questionnaire questionnaire(QuestionName::WAAR_ZEELAND);
  ASSERT_TRUE(questionnaire.nextRandomQuestion(4));
  EXPECT_EQ(questionnaire.getQuestionsAmount(), 48);
  std::vector<int32_t> sorted = questionnaire.mSequence;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 48; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_NE(questionnaire.mSequence, sorted);  // shuffled
}

// A place stands once in its table, so a pass deals it once and "om er N te oefenen" counts
// places, not rows.
TEST_F(QuestionnaireTest, EachPlaceIsDealtOncePerPass) {
  for (const QuestionName name : {QuestionName::WAAR_UTRECHT, QuestionName::WAAR_LIMBURG}) {
    Questionnaire questionnaire(name);
    questionnaire.nextRandomQuestion(2);
    std::multiset<MapName> dealt;
    for (const int32_t position : questionnaire.mSequence)
      dealt.insert(questionnaire.mQuestions[position]->mMapAnswer);
    for (const MapName map : dealt) EXPECT_EQ(dealt.count(map), 1u) << ToString(map);
  }
}

TEST_F(QuestionnaireTest, AQuestionDisabledDuringAPassStaysInIt) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.nextRandomQuestion(1);
  for (const auto& q : questionnaire.mQuestions) q->difficulty = 0;
  for (int i = 1; i < 12; ++i) EXPECT_TRUE(questionnaire.nextRandomQuestion(1));
  EXPECT_EQ(questionnaire.rounded, 0);
}

TEST_F(QuestionnaireTest, AnEmptyWorkingSetDealsNothing) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  ASSERT_TRUE(questionnaire.nextRandomQuestion(1));
  const QuestionPtr current = questionnaire.getCurrentQuestion();
  questionnaire.mQuestions.clear();  // positions of the running pass now point nowhere
  EXPECT_FALSE(questionnaire.nextRandomQuestion(1));
  EXPECT_EQ(questionnaire.getCurrentQuestion(), current);
  EXPECT_EQ(questionnaire.getQuestionsAmount(), 0);
}

TEST_F(QuestionnaireTest, SentenceForEachQuestionType) {
  StoreRecords(QuestionName::WAAR_FRIESLAND, {Record("Mijn plek", "custom", 1, MarkerType::ICON)});
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::AANWIJZEN), "");  // nothing dealt yet
  EXPECT_EQ(questionnaire.getQuestionMapPlace(), MapName::UNDEFINED);

  DealUntil(questionnaire, "Drachten", 1);
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::AANWIJZEN), "Waar is de plaats Drachten?");
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::MEERKEUZE), "Welke plaats is dit?");
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::TYPEN), "Welke plaats is dit?");
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::VLIEGEN), "Ga naar de plaats Drachten!");
  EXPECT_EQ(questionnaire.getQuestion(static_cast<QuestionType>(4)), "..?");
  EXPECT_EQ(questionnaire.getQuestionMapPlace(), MapName::DRACHTEN);

  DealUntil(questionnaire, "Mijn plek", 1);
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::AANWIJZEN), "Waar is de Mijn plek?");
  EXPECT_EQ(questionnaire.getQuestion(QuestionType::MEERKEUZE), "Wat is dit?");
}

TEST_F(QuestionnaireTest, CheckAnswerChoosesByTheMarkersMapName) {
  StoreRecords(QuestionName::WAAR_PROVINCIES, {Record("Mijn dorp")});
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::GRONINGEN, "groningen"));  // nothing asked

  DealUntil(questionnaire, "Groningen", 1);
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::FRIESLAND, "groningen"));  // the map name decides
  EXPECT_TRUE(questionnaire.CheckAnswer(MapName::CUSTOM, "GRONINGEN"));      // a custom marker of that name
  EXPECT_TRUE(questionnaire.CheckAnswer(MapName::GRONINGEN, "anything"));
  EXPECT_EQ(questionnaire.getCurrentQuestion()->mAnswered,
            (std::vector<MapName>{MapName::FRIESLAND, MapName::GRONINGEN}));

  DealUntil(questionnaire, "Mijn dorp", 1);
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::UNDEFINED, "Mijn dorp"));
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::CUSTOM, "Ander dorp"));
  EXPECT_TRUE(questionnaire.CheckAnswer(MapName::CUSTOM, "mijn DORP"));
  EXPECT_EQ(questionnaire.getAttempts(), 6);
  EXPECT_EQ(questionnaire.getCorrect(), 3);
  EXPECT_EQ(questionnaire.getFaults(), 3);
  EXPECT_TRUE(questionnaire.checkAnswerByName("Mijn dorp"));
  EXPECT_TRUE(questionnaire.checkAnswerByMap(MapName::CUSTOM));  // every custom question answers to CUSTOM
}

TEST_F(QuestionnaireTest, AlternativesPreferTheSameKindOfPlace) {
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  EXPECT_TRUE(questionnaire.getOtherQuestions(3).empty());  // nothing asked
  EXPECT_TRUE(questionnaire.getOtherAnswers(4).empty());

  DealUntil(questionnaire, "Vlieland", 1);
  const std::set<std::string> islands = {"Terschelling", "Ameland", "Schiermonnikoog", "Griend", "Richel"};
  const auto three = Names(questionnaire.getOtherQuestions(3));
  EXPECT_EQ(std::set<std::string>(three.begin(), three.end()),
            islands);  // all alike ones, beyond the minimum
  EXPECT_EQ(questionnaire.getOtherQuestions(0).size(), 5u);

  const auto seven = Names(questionnaire.getOtherQuestions(7));
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_EQ(std::set<std::string>(seven.begin(), seven.begin() + 5), islands);  // alike first, then the rest
  EXPECT_EQ(std::count(seven.begin(), seven.end(), "Vlieland"), 0);

  const auto answers = Names(questionnaire.getOtherAnswers(4));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "Vlieland"), 1);
  for (const auto& name : answers) EXPECT_TRUE(name == "Vlieland" || islands.count(name)) << name;
}

TEST_F(QuestionnaireTest, AlternativesOfAFullFamilyAreDrawnFromAllOfIt) {
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  DealUntil(questionnaire, "Drachten", 1);
  const QuestionPtr current = questionnaire.getCurrentQuestion();
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const auto answers = questionnaire.getOtherAnswers(4);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), current), 1);
    for (const auto& q : answers) {
      EXPECT_TRUE(QuestionPhrase::isAlike(q->mPhraseType, PhraseType::PLAATS)) << q->mQuestion;
      seen.insert(q->mQuestion);
    }
  }
  EXPECT_GT(seen.size(), 10u);  // not always the same three
}

TEST_F(QuestionnaireTest, AlternativesOfASmallTableTakeWhatThereIs) {
  StoreRecords(QuestionName::WAAR_PROVINCIES, {Record("Mijn dorp")});
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.mQuestions.resize(2);
  questionnaire.mQuestions.push_back(Questionnaire(QuestionName::WAAR_PROVINCIES).mQuestions.back());
  DealUntil(questionnaire, "Mijn dorp", 1);
  // PLAATS has no alike question here: the two provinces fill up.
  EXPECT_EQ(questionnaire.getOtherAnswers(4).size(), 3u);
  EXPECT_EQ(questionnaire.getOtherAnswers(1).size(), 1u);
}

TEST_F(QuestionnaireTest, TotalAnswerTimeCountsOnlyThisPlaysPass) {
  Questionnaire questionnaire(QuestionName::WAAR_HOOFDSTAD_PROVINCIE);
  const QuestionPtr amsterdam = Named(questionnaire, "Amsterdam");  // difficulty 2
  amsterdam->timedAnswer = 100.0f;                                  // from an earlier play
  questionnaire.clearQuestionAsAnswered();
  EXPECT_EQ(amsterdam->timedAnswer, 0.0f);

  amsterdam->timedAnswer = 100.0f;
  float expected = 0.0f;
  for (int i = 0; i < 12; ++i) {
    questionnaire.nextRandomQuestion(1);
    questionnaire.registerAnswerTime(static_cast<float>(i + 1));
    expected += static_cast<float>(i + 1);
  }
  EXPECT_FLOAT_EQ(questionnaire.getTotalAnswerTime(), expected);
}

TEST_F(QuestionnaireTest, ClearForgetsThePlay) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.nextRandomQuestion(1);
  questionnaire.checkAnswerByMap(MapName::UNDEFINED);
  questionnaire.registerAnswerTime(3.0f);
  questionnaire.clearQuestionAsAnswered();
  EXPECT_EQ(questionnaire.getAttempts(), 0);
  EXPECT_EQ(questionnaire.getFaults(), 0);
  EXPECT_EQ(questionnaire.getTotalAnswerTime(), 0.0f);
  EXPECT_FALSE(questionnaire.getCurrentQuestion()->isAnswered);
  EXPECT_EQ(questionnaire.getCurrentQuestion()->mAnswered.size(), 1u);
}

TEST_F(QuestionnaireTest, Lookups) {
  StoreRecords(QuestionName::WAAR_UTRECHT, {Record("Mijn Dorp"), Record("Tweede", "custom", 2)});
  Questionnaire questionnaire(QuestionName::WAAR_UTRECHT);
  EXPECT_EQ(questionnaire.FindQuestionByMapNameInAllQuestionsOBS(MapName::HOUTEN),
            questionnaire.mQuestions[11]);
  EXPECT_FALSE(questionnaire.FindQuestionByMapNameInAllQuestionsOBS(MapName::TEXEL));
  EXPECT_EQ(questionnaire.FindQuestionByMapNameInAllQuestionsOBS(MapName::CUSTOM)->mQuestion, "Mijn Dorp");

  EXPECT_EQ(questionnaire.FindQuestionByMarkerNameInAllQuestions("debilt")->mQuestion, "De Bilt");
  EXPECT_EQ(questionnaire.FindQuestionByMarkerNameInAllQuestions("UTRECHTSTAD")->mQuestion, "Utrecht");
  EXPECT_FALSE(questionnaire.FindQuestionByMarkerNameInAllQuestions("de bilt"));
  EXPECT_EQ(questionnaire.FindQuestionByMarkerNameInAllQuestions("tweede")->mQuestion, "Tweede");
  EXPECT_FALSE(questionnaire.FindQuestionByMarkerNameInAllQuestions("custom"));

  // The first question of a map name decides.
  questionnaire.mQuestions[11]->difficulty = 1;
  EXPECT_TRUE(questionnaire.isQuestionEnabled(MapName::HOUTEN, 1));
  EXPECT_FALSE(questionnaire.isQuestionEnabled(MapName::HOUTEN, 2));
  EXPECT_FALSE(questionnaire.isQuestionEnabled(MapName::TEXEL, 3));
  EXPECT_TRUE(questionnaire.isQuestionEnabled(MapName::CUSTOM, 1));
  EXPECT_FALSE(questionnaire.isQuestionEnabled(MapName::CUSTOM, 2));
}

TEST_F(QuestionnaireTest, SortByTextOrById) {
  StoreRecords(QuestionName::WAAR_PROVINCIES, {Record("'t Veld"), Record("anna")});
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.SortQuestions(0);
  EXPECT_EQ(Names(questionnaire.mQuestions),
            (std::vector<std::string>{"anna", "Drenthe", "Flevoland", "Friesland", "Gelderland", "Groningen",
                                      "Limburg", "Noord-Brabant", "Noord-Holland", "Overijssel", "'t Veld",
                                      "Utrecht", "Zeeland", "Zuid-Holland"}));
  questionnaire.SortQuestions(1);
  const auto byId = Names(questionnaire.mQuestions);
  EXPECT_EQ(byId[0], "anna");  // custom questions have Id 0 and keep their text order
  EXPECT_EQ(byId[1], "'t Veld");
  EXPECT_EQ(byId[2], "Groningen");
  EXPECT_EQ(byId[13], "Zeeland");
}

TEST_F(QuestionnaireTest, TextSortIsStableAndIgnoresPunctuationFirst) {
  Questionnaire questionnaire(QuestionName::WAAR_NOORDBRABANT);
  questionnaire.SortQuestions(0);
  const auto names = Names(questionnaire.mQuestions);
  const auto at = [&](const char* name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(at("Schelde-Rijnkanaal"), at("'s-Hertogenbosch"));
  EXPECT_LT(at("'s-Hertogenbosch"), at("Tilburg"));
  EXPECT_LT(at("Zevenbergen"), at("Zuid-Willemsvaart"));
  EXPECT_LT(at("Zuid-Willemsvaart"), at("Zundert"));

  Questionnaire utrecht(QuestionName::WAAR_UTRECHT);
  utrecht.SortQuestions(0);
  std::vector<int32_t> houtenIds;
  for (const auto& q : utrecht.mQuestions) {
    if (q->mQuestion == "Houten") houtenIds.push_back(q->Id);
  }
  EXPECT_EQ(houtenIds, (std::vector<int32_t>{12}));
}

TEST_F(QuestionnaireTest, InitSwitchesTheQuestionnaireAndKeepsTheDeal) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.nextRandomQuestion(1);
  questionnaire.Init(QuestionName::WAAR_ZUIDHOLLAND);
  EXPECT_EQ(questionnaire.mQuestions.size(), 56u);
  EXPECT_EQ(questionnaire.rounded, 0);

  LevelDef level;
  level.mQuestionCode = QuestionName::WAAR_LIMBURG;
  const Questionnaire fromLevel(level);
  EXPECT_EQ(fromLevel.mQuestionName, QuestionName::WAAR_LIMBURG);
  EXPECT_EQ(fromLevel.mQuestions.size(), 44u);
  EXPECT_EQ(fromLevel.rounded, -1);
}

TEST(QuestionnaireNames, TitlesAndFileNames) {
  struct Case {
    QuestionName name;
    const char* title;
    const char* file;
  } cases[] = {
      {QuestionName::WAAR_PROVINCIES, "Provincies van Nederland", "provincies"},
      {QuestionName::WAAR_HOOFDSTAD_PROVINCIE, "Hoofdsteden en grote steden", "hoofdstad_provincie"},
      {QuestionName::WAAR_FRIESLAND, "Plaatsen in Friesland", "friesland"},
      {QuestionName::WAAR_GRONINGEN, "Plaatsen in Groningen", "groningen"},
      {QuestionName::WAAR_DRENTHE, "Plaatsen in Drenthe", "drenthe"},
      {QuestionName::WAAR_OVERIJSSEL, "Plaatsen in Overijssel", "overijssel"},
      {QuestionName::WAAR_FLEVOLAND, "Plaatsen in Flevoland", "flevoland"},
      {QuestionName::WAAR_UTRECHT, "Plaatsen in Utrecht", "utrecht"},
      {QuestionName::WAAR_UTRECHT_L2, "Provincies van Nederland", "utrecht_l2"},
      {QuestionName::WAAR_GELDERLAND, "Plaatsen in Gelderland", "gelderland"},
      {QuestionName::WAAR_NOORDHOLLAND, "Plaatsen in Noord-Holland", "noordholland"},
      {QuestionName::WAAR_ZEELAND, "Plaatsen in Zeeland", "zeeland"},
      {QuestionName::WAAR_LIMBURG, "Plaatsen in Limburg", "limburg"},
      {QuestionName::WAAR_NOORDBRABANT, "Plaatsen in Noord-Brabant", "noordbrabant"},
      {QuestionName::WAAR_ZUIDHOLLAND, "Plaatsen in Zuid-Holland", "zuidholland"},
      {QuestionName::WAAR_WATEREN_NEDERLAND, "Water in Nederland", "wateren_nederland"},
      {QuestionName::WAAR_GROTESTEDEN_NEDERLAND, "Grote steden van Nederland", "grotesteden_nederland"},
      {static_cast<QuestionName>(17), "Nederland", "17"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Questionnaire::getQuestionTitle(c.name), c.title);
    EXPECT_EQ(Questionnaire::GetQuestionsFileName(c.name), std::string(c.file) + "-questions");
    EXPECT_EQ(Questionnaire::GetMarkersFileName(c.name), std::string(c.file) + "-markers");
  }
  // World 2 asks the capitals in levels 1 and 2, the big cities in 3 and 4, both in its flight.
  using Q = QuestionName;
  EXPECT_EQ(Questionnaire::getQuestionTitle(Q::WAAR_HOOFDSTAD_PROVINCIE, 1), "Hoofdsteden");
  EXPECT_EQ(Questionnaire::getQuestionTitle(Q::WAAR_HOOFDSTAD_PROVINCIE, 2), "Grote steden");
  EXPECT_EQ(Questionnaire::getQuestionTitle(Q::WAAR_HOOFDSTAD_PROVINCIE, 3), "Hoofdsteden en grote steden");
  EXPECT_EQ(Questionnaire::getQuestionTitle(Q::WAAR_FRIESLAND, 2), "Plaatsen in Friesland");
}

TEST(QuestionnaireNames, FirstLetterToUpper) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", ""},
               {"a", "A"},
               {"ab", "Ab"},
               {"groningen", "Groningen"},
               {"'s-hertogenbosch", "'s-hertogenbosch"},
               {"iJssel", "IJssel"}};
  for (const auto& c : cases) EXPECT_EQ(Questionnaire::FirstLetterToUpper(c.in), c.out);
}
