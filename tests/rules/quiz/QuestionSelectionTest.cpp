/*
 * Checks how a question's difficulty number is edited and how questions are labelled in a list.
 * The low two bits of the number are the levels, shown as two switches, and 16 marks a choice that
 * differs from what was there. The bit functions work on plain numbers, while the preset and label
 * tests read questions from the shared catalogue.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/EnumText.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/QuestionSelection.h"

namespace {

// Switch n shows bit n. 19 is 16 + 2 + 1, so both are on; 16 alone has neither level bit, so
// switch 0 is off.
TEST(QuestionSelectionTest, SwitchesShowTheLevelBits) {
  EXPECT_TRUE(QuestionSelection::SwitchOn(1, 0));
  EXPECT_FALSE(QuestionSelection::SwitchOn(1, 1));
  EXPECT_TRUE(QuestionSelection::SwitchOn(19, 0));
  EXPECT_TRUE(QuestionSelection::SwitchOn(19, 1));
  EXPECT_FALSE(QuestionSelection::SwitchOn(16, 0));
}

// Switches that already match the level bits return the number untouched, with or without the 16.
// Otherwise the result is built from the switches plus 16: 3 with switch 0 off becomes 2 + 16 =
// 18.
TEST(QuestionSelectionTest, SwitchesThatShowTheDifficultyLeaveIt) {
  struct Case {
    int32_t difficulty;
    bool s0, s1;
    int32_t result;
  };
  for (const Case& c : {Case{1, true, false, 1},    // unchanged: no mark
                        Case{1, true, true, 19},    // switch 1 ticked: 3 + 16
                        Case{3, false, true, 18},   // switch 0 off
                        Case{1, false, false, 16},  // asked nowhere, still the player's choice
                        Case{19, true, true, 19},   // the stored choice as it was
                        Case{18, true, true, 19}}) {
    EXPECT_EQ(QuestionSelection::FromSwitches(c.difficulty, c.s0, c.s1), c.result)
        << c.difficulty << " " << c.s0 << c.s1;
  }
}

// The mark is added when a bit really goes: 3 without 2 leaves 1, plus 16 makes 17. Clearing both
// levels leaves the bare mark, 16.
TEST(QuestionSelectionTest, PresetsClearBitsAndMarkWhatChanged) {
  EXPECT_EQ(QuestionSelection::WithoutBits(3, 2), 17);
  EXPECT_EQ(QuestionSelection::WithoutBits(1, 2), 1) << "nothing to clear: no mark";
  EXPECT_EQ(QuestionSelection::WithoutBits(19, 2), 17) << "already marked";
  EXPECT_EQ(QuestionSelection::WithoutBits(3, 3), 16);
}

TEST(QuestionSelectionTest, CataloguePresetsComeBack) {
  // The pointer leads to the catalogue's own question, so the change below is one that
  // RestoreCataloguePresets can find. That call also undoes it for later tests.
  const QuestionPtr& q = QuestionCatalogue::Get(QuestionCatalogue::Table::WaarFrieslandSteden).front();
  const int32_t preset = q->presetDifficulty;
  q->difficulty = 18;
  QuestionSelection::RestoreCataloguePresets();
  EXPECT_EQ(q->difficulty, preset);
}

// Two places of one name in a world's list are told apart by their kind, without brackets.
TEST(QuestionSelectionTest, LinesOfTwoPlacesOfOneNameSayWhichIsWhich) {
  // Keyed by map name, because the two Stadskanaal questions would collide under their shared
  // name. A question absent from both tables would read back as an empty label and fail its check.
  std::map<std::string, std::string> labels;
  for (const auto table :
       {QuestionCatalogue::Table::WaarGroningenSteden, QuestionCatalogue::Table::WaarZeelandPlaatsen}) {
    const auto& questions = QuestionCatalogue::Get(table);
    // The label depends on the neighbours, so the whole list goes along. Delfzijl has no namesake
    // there and stays without a kind.
    for (const QuestionPtr& q : questions)
      labels[ToString(q->mapAnswer)] = QuestionSelection::LineLabel(*q, questions);
  }
  EXPECT_EQ(labels["STADSKANAALPLAATS"], "Stadskanaal – plaats");
  EXPECT_EQ(labels["STADSKANAALWATER"], "Stadskanaal – kanaal");
  EXPECT_EQ(labels["THOLEN"], "Tholen – plaats");
  EXPECT_EQ(labels["THOLENGEBIED"], "Tholen – regio");
  EXPECT_EQ(labels["DELFZIJL"], "Delfzijl");
}

}  // namespace
