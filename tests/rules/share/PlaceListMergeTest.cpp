#include <gtest/gtest.h>

#include "ShareFixture.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/share/PlaceListMerge.h"
#include "support/TempDataFolder.h"

namespace {
PlaceList ListOf(std::vector<SharedPlace> places) {
  PlaceList list = ClassList();
  list.places = std::move(places);
  return list;
}
}  // namespace

TEST(PlaceListMerge, PlacesAlreadyThereAreNotDoubled) {
  const std::vector<QuestionMark> records = {OwnPlace("De Meerkoet", 30, 100), OwnPlace("Fûgelmar", -12, 88),
                                             OwnPlace("Oudega", 5, 5)};
  const std::vector<std::string> catalogue = {"Dokkum", "Sneek"};
  const PlaceList list = ListOf({
      {"de meerkoet", MarkerType::PLACE, {31.5f, 101}, MarkerSize::M, 1},   // 1.8 km away: the same
      {"Fûgelmar", MarkerType::WATER, {-12, 88}, MarkerSize::M, 1},         // another kind
      {"Oudega", MarkerType::PLACE, {5, 8}, MarkerSize::M, 1},              // 3 km away
      {"DOKKUM", MarkerType::PLACE, {60, 60}, MarkerSize::M, 1},            // the catalogue asks it
      {"Sneek", MarkerType::REGION, {60, 60}, MarkerSize::M, 1},            // anywhere, any kind
      {"Nieuwe Plek", MarkerType::WATER, {1.5f, 2.25f}, MarkerSize::S, 2},  // new
      {"Bedum", MarkerType::PLACE, {3, 4}, MarkerSize::L, 3},               // new, a map name
      {"Undefined", MarkerType::PLACE, {3, 4}, MarkerSize::L, 3},           // no place: custom
  });
  const PlaceListMerge::Plan plan = PlaceListMerge::MakePlan(list, records, catalogue);
  EXPECT_EQ(plan.alreadyThere, 3u);
  EXPECT_EQ(plan.nameTaken, (std::vector<std::string>{"Fûgelmar", "Oudega"}));
  ASSERT_EQ(plan.toAdd.size(), 3u);
  // As edit mode writes a new place: a map name is kept, any other is the player's own.
  QuestionMark water("Nieuwe Plek", MapName::CUSTOM);
  water.pos = {1.5f, 2.25f, 0};
  water.size = MarkerSize::S;
  water.type = MarkerType::WATER;
  water.level = 2;
  EXPECT_EQ(plan.toAdd[0], water);
  EXPECT_EQ(plan.toAdd[1].marker, "bedum");
  EXPECT_EQ(plan.toAdd[2].marker, "custom");
  EXPECT_EQ(plan.ownPlacesAfter, 6u);
  EXPECT_FALSE(plan.tooMany);
  EXPECT_EQ(
      PlaceListMerge::PreviewText(list, plan),
      "8 plaatsen voor Friesland van 'Groep 8 De Meerkoet'. 3 nieuw, 3 staan er al. Fûgelmar, Oudega hebben "
      "al een andere plek en blijven zoals ze zijn.");
  const std::vector<QuestionMark> merged = PlaceListMerge::Apply(plan, records);
  ASSERT_EQ(merged.size(), 6u);
  EXPECT_EQ(merged[3], water);
}

TEST(PlaceListMerge, PreviewTexts) {
  const PlaceList list = ListOf({{"Een", MarkerType::PLACE, {0, 0}, MarkerSize::M, 1}});
  const std::vector<QuestionMark> there = {OwnPlace("Een", 0, 0)};
  EXPECT_EQ(PlaceListMerge::PreviewText(list, PlaceListMerge::MakePlan(list, {}, {})),
            "1 plaats voor Friesland van 'Groep 8 De Meerkoet'.");
  EXPECT_EQ(PlaceListMerge::PreviewText(list, PlaceListMerge::MakePlan(list, there, {})),
            "1 plaats voor Friesland van 'Groep 8 De Meerkoet'. Die staat er al.");
  const std::vector<QuestionMark> elsewhere = {OwnPlace("Een", 50, 0)};
  EXPECT_EQ(
      PlaceListMerge::PreviewText(list, PlaceListMerge::MakePlan(list, elsewhere, {})),
      "1 plaats voor Friesland van 'Groep 8 De Meerkoet'. 0 nieuw. Een heeft al een andere plek en blijft "
      "zoals hij is.");
}

TEST(PlaceListMerge, AWorldKeepsAtMostTheLimitOfOwnPlaces) {
  std::vector<QuestionMark> records;
  for (int i = 0; i < 499; ++i) records.push_back(OwnPlace("Plek " + std::to_string(i), 0, 0));
  records.push_back(QuestionMark("Dokkum", MapName::DOKKUM));  // not an own place
  const PlaceList two = ListOf({{"Nieuw 1", MarkerType::PLACE, {0, 0}, MarkerSize::M, 1},
                                {"Nieuw 2", MarkerType::PLACE, {0, 0}, MarkerSize::M, 1}});
  const PlaceListMerge::Plan plan = PlaceListMerge::MakePlan(two, records, {"Dokkum"});
  EXPECT_TRUE(plan.tooMany);
  EXPECT_FALSE(plan.Adds());
  EXPECT_EQ(PlaceListMerge::Apply(plan, records), records);
  EXPECT_NE(PlaceListMerge::PreviewText(two, plan).find("Dan heeft Friesland meer dan 500 eigen plaatsen"),
            std::string::npos);
  const PlaceList one = ListOf({two.places[0]});
  EXPECT_TRUE(PlaceListMerge::MakePlan(one, records, {"Dokkum"}).Adds()) << "exactly 500";
}

TEST(PlaceListMerge, AddedPlacesAreInTheStoreAndAskedByTheWorld) {
  TempDataFolder folder;
  const std::string file = Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND);
  JsonFile::WriteList<QuestionMark>({OwnPlace("Fûgelmar", -12.1f, 88.3f, MarkerType::WATER)}, file);

  const PlaceListMerge::Result result = PlaceListMerge::AddToWorld(ClassList());
  EXPECT_EQ(result.added, 2u);
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.message, "2 plaatsen toegevoegd aan Friesland.");
  FilePrefs reloaded(folder.File("prefs.txt"));
  EXPECT_EQ(reloaded.GetString(file + ".json"), JsonFile::Read(file)) << "flushed";
  const std::vector<QuestionMark> stored = JsonFile::ReadList<QuestionMark>(file);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1].name, "De Meerkoet");
  EXPECT_EQ(stored[2].name, "It Heidenskip");

  Questionnaire questionnaire(QuestionName::WAAR_FRIESLAND);
  EXPECT_TRUE(questionnaire.FindQuestionByMarkerNameInAllQuestions("It Heidenskip"));

  // Opening the same list again changes nothing.
  const std::string before = JsonFile::Read(file);
  const PlaceListMerge::Result again = PlaceListMerge::AddToWorld(ClassList());
  EXPECT_EQ(again.added, 0u);
  EXPECT_EQ(again.message, "Er is niets toegevoegd: alle plaatsen van de lijst staan er al.");
  EXPECT_EQ(JsonFile::Read(file), before);
}
