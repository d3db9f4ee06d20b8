#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "QuizFixture.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/LevelEntry.h"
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
  JsonFile::WriteList<QuestionMark>(records, Questionnaire::GetQuestionsFileName(name));
}

QuestionPtr Named(const Questionnaire& questionnaire, std::string_view name) {
  for (const auto& q : questionnaire.questions) {
    if (q->name == name) return q;
  }
  return nullptr;
}

std::vector<std::string> Names(const std::vector<QuestionPtr>& questions) {
  std::vector<std::string> names;
  for (const auto& q : questions) names.push_back(q->name);
  return names;
}

// Deals until the question of that name is current.
void DealUntil(Questionnaire& questionnaire, std::string_view name, int difficulty) {
  for (int i = 0; i < 200; ++i) {
    questionnaire.NextRandomQuestion(difficulty);
    if (questionnaire.GetCurrentQuestion()->name == name) return;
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
  ASSERT_EQ(questionnaire.questions.size(), 14u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(questionnaire.questions[i], Questionnaire::GetQuestionList(QuestionName::WAAR_PROVINCIES)[i]);
    EXPECT_EQ(questionnaire.questions[i]->id, i + 1);
  }
  const Question& custom = *questionnaire.questions[12];
  EXPECT_EQ(custom.name, "Mijn dorp");  // the first of two records of a name
  EXPECT_EQ(custom.mapAnswer, MapName::CUSTOM);
  EXPECT_EQ(custom.id, 0);
  EXPECT_EQ(questionnaire.questions[13]->mapAnswer, MapName::LEK);
  EXPECT_EQ(questionnaire.questions[13]->phraseType, PhraseType::WATER);
  EXPECT_EQ(questionnaire.rounded, -1);
  EXPECT_EQ(questionnaire.questionName, QuestionName::WAAR_PROVINCIES);
  EXPECT_FALSE(questionnaire.currentQuestion);

  // Custom questions are new at every load; catalogue ones are shared.
  const Questionnaire again(QuestionName::WAAR_PROVINCIES);
  EXPECT_NE(again.questions[12], questionnaire.questions[12]);
  EXPECT_EQ(again.questions[0], questionnaire.questions[0]);
}

TEST_F(QuestionnaireTest, UnreadableCustomDocumentsAddNothing) {
  for (const char* text : {"", "not json", "{\"Items\":3}", "[1,2]", "{\"Items\":[1,\"x\"]}"}) {
    JsonFile::Write(text, "friesland-questions");
    EXPECT_EQ(Questionnaire(QuestionName::WAAR_FRIESLAND).questions.size(), 40u) << text;
  }
}

TEST_F(QuestionnaireTest, MergeMatchesNamesIgnoringCase) {
  const auto& table = Questionnaire::GetQuestionList(QuestionName::WAAR_PROVINCIES);
  const auto merged = Questionnaire::Merge(table, {Record("groningen"), Record("ZEELAND"), Record("Texel")});
  ASSERT_EQ(merged.size(), 13u);
  EXPECT_EQ(merged.back()->name, "Texel");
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
  const auto records = JsonFile::ReadList<QuestionMark>("groningen-questions");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Oosterdiep");
  EXPECT_EQ(records[0].marker, "wildervankkanaal");
  EXPECT_EQ(records[0].pos, canal.pos);
  EXPECT_EQ(records[1].name, "Wildervank");
  EXPECT_EQ(records[1].marker, "custom");
  ASSERT_TRUE(Named(groningen, "Wildervank"));
  EXPECT_EQ(Named(groningen, "Wildervank")->mapAnswer, MapName::CUSTOM);
  EXPECT_EQ(groningen.questions.size(),
            Questionnaire::GetQuestionList(QuestionName::WAAR_GRONINGEN).size() + 1);

  // The Zuid-Holland IJssel became the Hollandse IJssel, and its marker another place.
  const Questionnaire zuidHolland(QuestionName::WAAR_ZUIDHOLLAND);
  EXPECT_EQ(Named(zuidHolland, "Hollandse IJssel")->difficulty, 19);
  EXPECT_FALSE(Named(zuidHolland, "IJssel"));
  EXPECT_FALSE(prefs.HasKey("WAAR_ZUIDHOLLAND-IJssel"));
  const auto moved = JsonFile::ReadList<QuestionMark>("zuidholland-questions");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].name, "Hollandse IJssel");
  EXPECT_EQ(moved[0].marker, "hollandseijssel");

  // A second read finds nothing more to move.
  const std::string text = JsonFile::Read("groningen-questions");
  Questionnaire::MoveRenamedQuestions(QuestionName::WAAR_GRONINGEN);
  EXPECT_EQ(JsonFile::Read("groningen-questions"), text);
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
    questionnaire.SyncQuestionsToPrefs(questionnaire.GetAllQuestions());
    EXPECT_TRUE(log.Contains("Stored in prefs: WAAR_FRIESLAND-Dokkum value: 17"));
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  EXPECT_EQ(FilePrefs::Instance().GetInt("WAAR_FRIESLAND-Dokkum", -1), 17);
  EXPECT_EQ(FilePrefs::Instance().GetInt("WAAR_FRIESLAND-Drachten", -1), 18);
  EXPECT_NE(folder.Read("prefs.txt").find("WAAR_FRIESLAND-Dokkum"), std::string::npos);  // flushed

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
  questionnaire.SyncQuestionsToPrefs(questionnaire.GetAllQuestions());
  EXPECT_NE(folder.Read("prefs.txt").find("marker"), std::string::npos);
}

TEST_F(QuestionnaireTest, DealsEveryEnabledQuestionOncePerPass) {
  Questionnaire questionnaire(QuestionName::WAAR_GRONINGEN);
  std::multiset<Question*> dealt;
  EXPECT_EQ(questionnaire.GetTimesAnsweredAll(), -1);
  for (int i = 0; i < 19; ++i) {
    ASSERT_TRUE(questionnaire.NextRandomQuestion(1));
    EXPECT_EQ(questionnaire.rounded, 0);
    Question& q = *questionnaire.GetCurrentQuestion();
    EXPECT_EQ(q.presetDifficulty, 1);
    dealt.insert(&q);
    q.CheckAnswer(MapName::UNDEFINED);
  }
  EXPECT_EQ(std::set<Question*>(dealt.begin(), dealt.end()).size(), 19u);
  EXPECT_EQ(questionnaire.GetQuestionsAmount(), 19);
  // The next call starts the second pass with an answered question.
  EXPECT_FALSE(questionnaire.NextRandomQuestion(1));
  EXPECT_EQ(questionnaire.GetTimesAnsweredAll(), 1);
  EXPECT_EQ(questionnaire.index, 1);
}

TEST_F(QuestionnaireTest, AMaskMatchingNothingPlaysTheWholeTable) {
  Questionnaire questionnaire(QuestionName::WAAR_ZEELAND);
  ASSERT_TRUE(questionnaire.NextRandomQuestion(4));
  EXPECT_EQ(questionnaire.GetQuestionsAmount(), 48);
  std::vector<int32_t> sorted = questionnaire.sequence;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 48; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_NE(questionnaire.sequence, sorted);  // shuffled
}

// A place stands once in its table, so a pass deals it once and "om er N te oefenen" counts
// places, not rows.
TEST_F(QuestionnaireTest, EachPlaceIsDealtOncePerPass) {
  for (const QuestionName name : {QuestionName::WAAR_UTRECHT, QuestionName::WAAR_LIMBURG}) {
    Questionnaire questionnaire(name);
    questionnaire.NextRandomQuestion(2);
    std::multiset<MapName> dealt;
    for (const int32_t position : questionnaire.sequence)
      dealt.insert(questionnaire.questions[position]->mapAnswer);
    for (const MapName map : dealt) EXPECT_EQ(dealt.count(map), 1u) << ToString(map);
  }
}

TEST_F(QuestionnaireTest, AQuestionDisabledDuringAPassStaysInIt) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.NextRandomQuestion(1);
  for (const auto& q : questionnaire.questions) q->difficulty = 0;
  for (int i = 1; i < 12; ++i) EXPECT_TRUE(questionnaire.NextRandomQuestion(1));
  EXPECT_EQ(questionnaire.rounded, 0);
}

TEST_F(QuestionnaireTest, AnEmptyWorkingSetDealsNothing) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  ASSERT_TRUE(questionnaire.NextRandomQuestion(1));
  const QuestionPtr current = questionnaire.GetCurrentQuestion();
  questionnaire.questions.clear();  // positions of the running pass now point nowhere
  EXPECT_FALSE(questionnaire.NextRandomQuestion(1));
  EXPECT_EQ(questionnaire.GetCurrentQuestion(), current);
  EXPECT_EQ(questionnaire.GetQuestionsAmount(), 0);
}

TEST_F(QuestionnaireTest, SentenceForEachQuestionType) {
  StoreRecords(QuestionName::WAAR_FRIESLAND, {Record("Mijn plek", "custom", 1, MarkerType::ICON)});
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::AANWIJZEN), "");  // nothing dealt yet
  EXPECT_EQ(questionnaire.GetQuestionMapPlace(), MapName::UNDEFINED);

  DealUntil(questionnaire, "Drachten", 1);
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::AANWIJZEN), "Waar is de plaats Drachten?");
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::MEERKEUZE), "Welke plaats is dit?");
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::TYPEN), "Welke plaats is dit?");
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::VLIEGEN), "Ga naar de plaats Drachten!");
  EXPECT_EQ(questionnaire.GetQuestion(static_cast<QuestionType>(4)), "..?");
  EXPECT_EQ(questionnaire.GetQuestionMapPlace(), MapName::DRACHTEN);

  DealUntil(questionnaire, "Mijn plek", 1);
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::AANWIJZEN), "Waar is de Mijn plek?");
  EXPECT_EQ(questionnaire.GetQuestion(QuestionType::MEERKEUZE), "Wat is dit?");
}

TEST_F(QuestionnaireTest, CheckAnswerChoosesByTheMarkersMapName) {
  StoreRecords(QuestionName::WAAR_PROVINCIES, {Record("Mijn dorp")});
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::GRONINGEN, "groningen"));  // nothing asked

  DealUntil(questionnaire, "Groningen", 1);
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::FRIESLAND, "groningen"));  // the map name decides
  EXPECT_TRUE(questionnaire.CheckAnswer(MapName::CUSTOM, "GRONINGEN"));      // a custom marker of that name
  EXPECT_TRUE(questionnaire.CheckAnswer(MapName::GRONINGEN, "anything"));
  EXPECT_EQ(questionnaire.GetCurrentQuestion()->answered,
            (std::vector<MapName>{MapName::FRIESLAND, MapName::GRONINGEN}));

  DealUntil(questionnaire, "Mijn dorp", 1);
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::UNDEFINED, "Mijn dorp"));
  EXPECT_FALSE(questionnaire.CheckAnswer(MapName::CUSTOM, "Ander dorp"));
  EXPECT_TRUE(questionnaire.CheckAnswer(MapName::CUSTOM, "mijn DORP"));
  EXPECT_EQ(questionnaire.GetAttempts(), 6);
  EXPECT_EQ(questionnaire.GetCorrect(), 3);
  EXPECT_EQ(questionnaire.GetFaults(), 3);
  EXPECT_TRUE(questionnaire.CheckAnswerByName("Mijn dorp"));
  EXPECT_TRUE(questionnaire.CheckAnswerByMap(MapName::CUSTOM));  // every custom question answers to CUSTOM
}

TEST_F(QuestionnaireTest, AlternativesPreferTheSameKindOfPlace) {
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  EXPECT_TRUE(questionnaire.GetOtherQuestions(3).empty());  // nothing asked
  EXPECT_TRUE(questionnaire.GetOtherAnswers(4).empty());

  DealUntil(questionnaire, "Vlieland", 1);
  const std::set<std::string> islands = {"Terschelling", "Ameland", "Schiermonnikoog", "Griend", "Richel"};
  const auto three = Names(questionnaire.GetOtherQuestions(3));
  EXPECT_EQ(std::set<std::string>(three.begin(), three.end()),
            islands);  // all alike ones, beyond the minimum
  EXPECT_EQ(questionnaire.GetOtherQuestions(0).size(), 5u);

  const auto seven = Names(questionnaire.GetOtherQuestions(7));
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_EQ(std::set<std::string>(seven.begin(), seven.begin() + 5), islands);  // alike first, then the rest
  EXPECT_EQ(std::count(seven.begin(), seven.end(), "Vlieland"), 0);

  const auto answers = Names(questionnaire.GetOtherAnswers(4));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "Vlieland"), 1);
  for (const auto& name : answers) EXPECT_TRUE(name == "Vlieland" || islands.count(name)) << name;
}

TEST_F(QuestionnaireTest, AlternativesOfAFullFamilyAreDrawnFromAllOfIt) {
  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  DealUntil(questionnaire, "Drachten", 1);
  const QuestionPtr current = questionnaire.GetCurrentQuestion();
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const auto answers = questionnaire.GetOtherAnswers(4);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), current), 1);
    for (const auto& q : answers) {
      EXPECT_TRUE(QuestionPhrase::IsAlike(q->phraseType, PhraseType::PLAATS)) << q->name;
      seen.insert(q->name);
    }
  }
  EXPECT_GT(seen.size(), 10u);  // not always the same three
}

TEST_F(QuestionnaireTest, AlternativesOfASmallTableTakeWhatThereIs) {
  StoreRecords(QuestionName::WAAR_PROVINCIES, {Record("Mijn dorp")});
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.questions.resize(2);
  questionnaire.questions.push_back(Questionnaire(QuestionName::WAAR_PROVINCIES).questions.back());
  DealUntil(questionnaire, "Mijn dorp", 1);
  // PLAATS has no alike question here: the two provinces fill up.
  EXPECT_EQ(questionnaire.GetOtherAnswers(4).size(), 3u);
  EXPECT_EQ(questionnaire.GetOtherAnswers(1).size(), 1u);
}

TEST_F(QuestionnaireTest, TotalAnswerTimeCountsOnlyThisPlaysPass) {
  Questionnaire questionnaire(QuestionName::WAAR_HOOFDSTAD_PROVINCIE);
  const QuestionPtr amsterdam = Named(questionnaire, "Amsterdam");  // difficulty 2
  amsterdam->timedAnswer = 100.0f;                                  // from an earlier play
  questionnaire.ClearQuestionAsAnswered();
  EXPECT_EQ(amsterdam->timedAnswer, 0.0f);

  amsterdam->timedAnswer = 100.0f;
  float expected = 0.0f;
  for (int i = 0; i < 12; ++i) {
    questionnaire.NextRandomQuestion(1);
    questionnaire.RegisterAnswerTime(static_cast<float>(i + 1));
    expected += static_cast<float>(i + 1);
  }
  EXPECT_FLOAT_EQ(questionnaire.GetTotalAnswerTime(), expected);
}

TEST_F(QuestionnaireTest, ClearForgetsThePlay) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.NextRandomQuestion(1);
  questionnaire.CheckAnswerByMap(MapName::UNDEFINED);
  questionnaire.RegisterAnswerTime(3.0f);
  questionnaire.ClearQuestionAsAnswered();
  EXPECT_EQ(questionnaire.GetAttempts(), 0);
  EXPECT_EQ(questionnaire.GetFaults(), 0);
  EXPECT_EQ(questionnaire.GetTotalAnswerTime(), 0.0f);
  EXPECT_FALSE(questionnaire.GetCurrentQuestion()->isAnswered);
  EXPECT_EQ(questionnaire.GetCurrentQuestion()->answered.size(), 1u);
}

TEST_F(QuestionnaireTest, Lookups) {
  StoreRecords(QuestionName::WAAR_UTRECHT, {Record("Mijn Dorp"), Record("Tweede", "custom", 2)});
  Questionnaire questionnaire(QuestionName::WAAR_UTRECHT);
  EXPECT_EQ(questionnaire.FindQuestionByMapName(MapName::HOUTEN), questionnaire.questions[11]);
  EXPECT_FALSE(questionnaire.FindQuestionByMapName(MapName::TEXEL));
  EXPECT_EQ(questionnaire.FindQuestionByMapName(MapName::CUSTOM)->name, "Mijn Dorp");

  EXPECT_EQ(questionnaire.FindQuestionByMarkerNameInAllQuestions("debilt")->name, "De Bilt");
  EXPECT_EQ(questionnaire.FindQuestionByMarkerNameInAllQuestions("UTRECHTSTAD")->name, "Utrecht");
  EXPECT_FALSE(questionnaire.FindQuestionByMarkerNameInAllQuestions("de bilt"));
  EXPECT_EQ(questionnaire.FindQuestionByMarkerNameInAllQuestions("tweede")->name, "Tweede");
  EXPECT_FALSE(questionnaire.FindQuestionByMarkerNameInAllQuestions("custom"));

  // The first question of a map name decides.
  questionnaire.questions[11]->difficulty = 1;
  EXPECT_TRUE(questionnaire.IsQuestionEnabled(MapName::HOUTEN, 1));
  EXPECT_FALSE(questionnaire.IsQuestionEnabled(MapName::HOUTEN, 2));
  EXPECT_FALSE(questionnaire.IsQuestionEnabled(MapName::TEXEL, 3));
  EXPECT_TRUE(questionnaire.IsQuestionEnabled(MapName::CUSTOM, 1));
  EXPECT_FALSE(questionnaire.IsQuestionEnabled(MapName::CUSTOM, 2));
}

TEST_F(QuestionnaireTest, SortByTextOrById) {
  StoreRecords(QuestionName::WAAR_PROVINCIES, {Record("'t Veld"), Record("anna")});
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.SortQuestions(0);
  EXPECT_EQ(Names(questionnaire.questions),
            (std::vector<std::string>{"anna", "Drenthe", "Flevoland", "Friesland", "Gelderland", "Groningen",
                                      "Limburg", "Noord-Brabant", "Noord-Holland", "Overijssel", "'t Veld",
                                      "Utrecht", "Zeeland", "Zuid-Holland"}));
  questionnaire.SortQuestions(1);
  const auto byId = Names(questionnaire.questions);
  EXPECT_EQ(byId[0], "anna");  // custom questions have Id 0 and keep their text order
  EXPECT_EQ(byId[1], "'t Veld");
  EXPECT_EQ(byId[2], "Groningen");
  EXPECT_EQ(byId[13], "Zeeland");
}

TEST_F(QuestionnaireTest, TextSortIsStableAndIgnoresPunctuationFirst) {
  Questionnaire questionnaire(QuestionName::WAAR_NOORDBRABANT);
  questionnaire.SortQuestions(0);
  const auto names = Names(questionnaire.questions);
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
  for (const auto& q : utrecht.questions) {
    if (q->name == "Houten") houtenIds.push_back(q->id);
  }
  EXPECT_EQ(houtenIds, (std::vector<int32_t>{12}));
}

TEST_F(QuestionnaireTest, InitSwitchesTheQuestionnaireAndKeepsTheDeal) {
  Questionnaire questionnaire(QuestionName::WAAR_PROVINCIES);
  questionnaire.NextRandomQuestion(1);
  questionnaire.Init(QuestionName::WAAR_ZUIDHOLLAND);
  EXPECT_EQ(questionnaire.questions.size(), 56u);
  EXPECT_EQ(questionnaire.rounded, 0);

  const Questionnaire limburg(QuestionName::WAAR_LIMBURG);
  EXPECT_EQ(limburg.questionName, QuestionName::WAAR_LIMBURG);
  EXPECT_EQ(limburg.questions.size(), 44u);
  EXPECT_EQ(limburg.rounded, -1);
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
    EXPECT_EQ(Questionnaire::GetQuestionTitle(c.name), c.title);
    EXPECT_EQ(Questionnaire::GetQuestionsFileName(c.name), std::string(c.file) + "-questions");
    EXPECT_EQ(Questionnaire::GetMarkersFileName(c.name), std::string(c.file) + "-markers");
  }
  // World 2 asks the capitals in levels 1 and 2, the big cities in 3 and 4, both in its flight.
  using Q = QuestionName;
  EXPECT_EQ(Questionnaire::GetQuestionTitle(Q::WAAR_HOOFDSTAD_PROVINCIE, 1), "Hoofdsteden");
  EXPECT_EQ(Questionnaire::GetQuestionTitle(Q::WAAR_HOOFDSTAD_PROVINCIE, 2), "Grote steden");
  EXPECT_EQ(Questionnaire::GetQuestionTitle(Q::WAAR_HOOFDSTAD_PROVINCIE, 3), "Hoofdsteden en grote steden");
  EXPECT_EQ(Questionnaire::GetQuestionTitle(Q::WAAR_FRIESLAND, 2), "Plaatsen in Friesland");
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
