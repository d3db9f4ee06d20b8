#include <gtest/gtest.h>

#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/CustomQuestionList.h"
#include "rules/edit/EditSteps.h"
#include "rules/edit/QuestionMark.h"
#include "support/TempDataFolder.h"

namespace {

struct CustomQuestionListTest : ::testing::Test {
  TempDataFolder folder;
  const std::string file = "friesland-questions";

  static QuestionMark Mark(const std::string& name, float x, int32_t level = 1) {
    QuestionMark m(name, MapName::CUSTOM);
    m.pos = {x, 2, 0};
    m.level = level;
    return m;
  }
  std::vector<QuestionMark> List() const { return JsonFile::ReadList<QuestionMark>(file); }
};

TEST_F(CustomQuestionListTest, SaveUpdatesTheFirstRecordOfTheNameOrAddsOne) {
  CustomQuestionList::Save(file, Mark("Oude Haven", 1));
  CustomQuestionList::Save(file, Mark("Mijn plek", 2));
  QuestionMark moved = Mark("OUDE HAVEN", 7, 3);
  moved.size = MarkerSize::XL;
  moved.type = MarkerType::WATER;
  CustomQuestionList::Save(file, moved);
  const auto list = List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Oude Haven") << "the record keeps its own name";
  EXPECT_EQ(list[0].pos.x, 7);
  EXPECT_EQ(list[0].level, 3);
  EXPECT_EQ(list[0].size, MarkerSize::XL);
  EXPECT_EQ(list[0].type, MarkerType::WATER);
  EXPECT_EQ(list[1].name, "Mijn plek");
}

TEST_F(CustomQuestionListTest, ABrokenDocumentIsReplacedByTheSavedRecordAlone) {
  JsonFile::Write("{\"Items\": [kapot", file);
  CustomQuestionList::Save(file, Mark("Oude Haven", 1));
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].name, "Oude Haven");
}

TEST_F(CustomQuestionListTest, RenameTakesTheFirstMatchAndRemoveTakesEveryMatch) {
  for (const char* name : {"Oude Haven", "oude haven", "Mijn plek"})
    CustomQuestionList::Save(file, Mark(name, 1));
  // The second name updated the first record; a document written elsewhere may hold duplicates.
  auto list = List();
  list.push_back(Mark("OUDE haven", 9));
  JsonFile::WriteList<QuestionMark>(list, file);

  EXPECT_TRUE(CustomQuestionList::Rename(file, "OUDE HAVEN", "Oude Haven Noord"));
  EXPECT_EQ(List()[0].name, "Oude Haven Noord");
  EXPECT_EQ(List()[2].name, "OUDE haven");
  EXPECT_FALSE(CustomQuestionList::Rename(file, "Nergens", "Ergens"));

  EXPECT_TRUE(CustomQuestionList::Remove(file, "oude haven"));
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[0].name, "Oude Haven Noord");
  EXPECT_EQ(List()[1].name, "Mijn plek");
  EXPECT_FALSE(CustomQuestionList::Remove(file, "oude haven"));
}

// Every name a player may type is stored and read back exactly, through the store's file.
TEST_F(CustomQuestionListTest, NamesSurviveTheStoreFileExactly) {
  const std::vector<std::string> names = {"Fryslân",
                                          "Ee",
                                          "'s-Hertogenbosch",
                                          "Oude Haven Noord",
                                          "Zuidbroek-Noordbroek",
                                          "IJsselmeer",
                                          "Plek; met : tekens",
                                          "Haven \"De Punt\"",
                                          "C:\\Map\\Plek\\",
                                          "a ; b : c",
                                          "\\;\\:",
                                          "Curaçao ŉ ß",
                                          "<b>vet</b> {0}"};
  std::vector<QuestionMark> marks;
  for (size_t i = 0; i < names.size(); ++i) marks.push_back(Mark(names[i], static_cast<float>(i)));
  JsonFile::WriteList<QuestionMark>(marks, file);
  ASSERT_TRUE(FilePrefs::Instance().Flush());

  FilePrefs::UseDataFolder(folder.Path());  // a fresh run reads the file again
  const auto back = List();
  ASSERT_EQ(back.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(back[i].name, names[i]);
}

TEST(EditSteps, SizesStepWithOrWithoutLoopingAndTypesGoRound) {
  using S = MarkerSize;
  struct Case {
    S from;
    bool up, loop;
    S to;
  } cases[] = {{S::XL, true, true, S::S},  {S::XL, true, false, S::XL}, {S::XL, false, false, S::L},
               {S::L, true, false, S::XL}, {S::L, false, true, S::M},   {S::M, true, true, S::L},
               {S::M, false, false, S::S}, {S::S, true, false, S::M},   {S::S, false, true, S::XL},
               {S::S, false, false, S::S}, {S::XS, true, true, S::L},   {S::XS, false, false, S::L}};
  for (const Case& c : cases) {
    EXPECT_EQ(EditSteps::NextSize(c.from, c.up, c.loop), c.to)
        << static_cast<int>(c.from) << (c.up ? " up" : " down") << (c.loop ? " looping" : "");
  }
  EXPECT_EQ(EditSteps::NextType(MarkerType::PLACE), MarkerType::WATER);
  EXPECT_EQ(EditSteps::NextType(MarkerType::WATER), MarkerType::REGION);
  EXPECT_EQ(EditSteps::NextType(MarkerType::REGION), MarkerType::PLACE);
  EXPECT_EQ(EditSteps::NextType(MarkerType::SPRITE), MarkerType::PLACE);
}

}  // namespace
