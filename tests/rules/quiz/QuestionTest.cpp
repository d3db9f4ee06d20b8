/*
 * Checks a single quiz question: how its two constructors fill it, how it judges and counts
 * answers, and when it takes part at a given level. A question is built either from catalogue
 * values or from a QuestionMark record, and both paths keep just the two level bits of the
 * difficulty. Answer checks then change its counters and history, while enabling depends on the
 * level bits, a mask and the inactive flag. Each test builds its own questions, so nothing carries
 * over between them.
 */
#include <gtest/gtest.h>

#include "rules/edit/QuestionMark.h"
#include "rules/quiz/Question.h"

namespace {
// The default LOWLEFT leaves both panel flags false, so tests that do not care about the panel
// need to pass a difficulty alone.
Question Make(int diff, QuestionAlignment alignment = QuestionAlignment::LOWLEFT) {
  return Question(diff, "Groningen", PhraseType::PROVINCIE, MapName::GRONINGEN, alignment);
}

// The marker text is what the question's map answer is derived from; the name is merely shown, so
// the two can differ.
QuestionMark Record(std::string name, std::string marker, MarkerType type, int level) {
  QuestionMark record;
  record.name = std::move(name);
  record.marker = std::move(marker);
  record.type = type;
  record.level = level;
  return record;
}
// A question names its place, not its marker: markers stand for it by map name, and a place
// the player made by its name as well, ignoring case.
TEST(Question, ItsPlaceIsTheMarkerOfThatMapNameOrOfThatCustomName) {
  const Question dokkum(1, "Dokkum", PhraseType::PLAATS, MapName::DOKKUM, QuestionAlignment::CENTER);
  const Question school(1, "Mijn School", PhraseType::PLAATS, MapName::CUSTOM, QuestionAlignment::CENTER);
  struct Case {
    // A reference suffices because both questions outlive the loop over the cases.
    const Question& question;
    MapName marker;
    const char* name;
    bool stands;
  };
  // The map name must match first. For DOKKUM the text is then ignored, so "anders" still stands
  // for it; for CUSTOM the text decides, as many own places can share that map name.
  for (const Case& c :
       {Case{dokkum, MapName::DOKKUM, "dokkum", true}, Case{dokkum, MapName::DOKKUM, "anders", true},
        Case{dokkum, MapName::SNEEK, "dokkum", false}, Case{dokkum, MapName::CUSTOM, "dokkum", false},
        Case{school, MapName::CUSTOM, "mijn school", true},
        Case{school, MapName::CUSTOM, "MIJN SCHOOL", true}, Case{school, MapName::CUSTOM, "mijn huis", false},
        Case{school, MapName::DOKKUM, "mijn school", false}}) {
    EXPECT_EQ(c.question.place().IsMarker(c.marker, c.name), c.stands) << c.question.name << " / " << c.name;
  }
}

}  // namespace

TEST(Question, CatalogueConstructorKeepsOnlyTheLevelBits) {
  // 6 is 4 + 2; the 4 lies outside the level bits and is dropped, leaving 2 in both the current
  // and the preset difficulty.
  const Question q = Make(6);
  EXPECT_EQ(q.difficulty, 2);
  EXPECT_EQ(q.presetDifficulty, 2);
  EXPECT_EQ(q.id, 0);
  EXPECT_EQ(q.name, "Groningen");
  EXPECT_FALSE(q.isInactive);
  EXPECT_FALSE(q.isHiddenWhenNotEnabled);
  EXPECT_TRUE(q.answered.empty());
}

// The panel goes opposite the alignment: a right alignment puts it at the left, an upper one puts
// it low. CENTER sets both flags.
TEST(Question, AlignmentSetsThePanelFlags) {
  struct Case {
    QuestionAlignment alignment;
    bool left, low;
  } cases[] = {{QuestionAlignment::CENTER, true, true},
               {QuestionAlignment::UPRIGHT, true, true},
               {QuestionAlignment::UPLEFT, false, true},
               {QuestionAlignment::LOWRIGHT, true, false},
               {QuestionAlignment::LOWLEFT, false, false}};
  for (const auto& c : cases) {
    const Question q = Make(1, c.alignment);
    EXPECT_EQ(q.choicePanelAtLeft, c.left) << ToString(c.alignment);
    EXPECT_EQ(q.choicePanelAtLow, c.low) << ToString(c.alignment);
  }
  // An unknown alignment changes nothing: from construction, and later.
  Question q = Make(1, static_cast<QuestionAlignment>(7));
  // With an unknown value at construction the flags keep their initial false.
  EXPECT_FALSE(q.choicePanelAtLeft);
  EXPECT_FALSE(q.choicePanelAtLow);
  // UPRIGHT first turns both flags on, so that a reset by the unknown value after it would show.
  q.SetQuestionAlignment(QuestionAlignment::UPRIGHT);
  q.SetQuestionAlignment(static_cast<QuestionAlignment>(7));
  EXPECT_TRUE(q.choicePanelAtLeft);
  EXPECT_TRUE(q.choicePanelAtLow);
}

// The marker type picks the phrase type, with T::_'s counterpart PhraseType::_ for sprites, icons
// and unknown types. Level 19 loses its 16 and becomes 3, and the panel flags come out as for
// CENTER.
TEST(Question, RecordConstructorDerivesTypeAndAnswer) {
  struct Case {
    MarkerType type;
    PhraseType phrase;
  } cases[] = {{MarkerType::PLACE, PhraseType::PLAATS}, {MarkerType::REGION, PhraseType::REGIO},
               {MarkerType::WATER, PhraseType::WATER},  {MarkerType::SPRITE, PhraseType::_},
               {MarkerType::ICON, PhraseType::_},       {static_cast<MarkerType>(9), PhraseType::_}};
  for (const auto& c : cases) {
    const Question q(Record("Mijn dorp", "custom", c.type, 19));
    EXPECT_EQ(q.phraseType, c.phrase) << ToString(c.type);
    EXPECT_EQ(q.mapAnswer, MapName::CUSTOM);
    EXPECT_EQ(q.difficulty, 3);  // the user flag does not come along
    EXPECT_EQ(q.presetDifficulty, 3);
    EXPECT_TRUE(q.choicePanelAtLeft);
    EXPECT_TRUE(q.choicePanelAtLow);
  }
  // The marker text is matched to a map name in lower case. Text that yields none, including an
  // empty one, gives UNDEFINED instead of failing.
  EXPECT_EQ(Question(Record("Lek", "lek", MarkerType::WATER, 1)).mapAnswer, MapName::LEK);
  EXPECT_EQ(Question(Record("X", "amsterdam-rijnkanaal", MarkerType::WATER, 1)).mapAnswer,
            MapName::UNDEFINED);
  EXPECT_EQ(Question(Record("X", "", MarkerType::WATER, 1)).mapAnswer, MapName::UNDEFINED);
}

// Each check counts, even after a wrong one: two misses and a hit give 3 answered, 2 faults and 1
// correct. The history keeps the given map names in order, wrong ones included.
TEST(Question, MapChecksCountEveryAnswerAndRecordIt) {
  Question q = Make(1);
  EXPECT_FALSE(q.CheckAnswer(MapName::FRIESLAND));
  EXPECT_FALSE(q.CheckAnswer(MapName::DRENTHE));
  EXPECT_TRUE(q.CheckAnswer(MapName::GRONINGEN));
  EXPECT_TRUE(q.isAnswered);
  EXPECT_EQ(q.GetAnswered(), 3);
  EXPECT_EQ(q.GetFault(), 2);
  EXPECT_EQ(q.GetCorrect(), 1);
  EXPECT_EQ(q.answered, (std::vector<MapName>{MapName::FRIESLAND, MapName::DRENTHE, MapName::GRONINGEN}));

  // Text checks count but do not record.
  EXPECT_TRUE(q.CheckAnswer(std::string_view("groningen")));
  // Case is ignored but the trailing space is not, so this counts as a fault. The totals go from 3
  // to 5 answered and from 1 to 2 correct.
  EXPECT_FALSE(q.CheckAnswer(std::string_view("Groningen ")));
  EXPECT_EQ(q.GetAnswered(), 5);
  EXPECT_EQ(q.GetCorrect(), 2);
  EXPECT_EQ(q.answered.size(), 3u);

  q.timedAnswer = 4.5f;
  // Clear resets the answered flag and the three counters, but leaves the time and the history. A
  // caller that wants those emptied must do so itself.
  q.Clear();
  EXPECT_FALSE(q.isAnswered);
  EXPECT_EQ(q.GetAnswered() + q.GetCorrect() + q.GetFault(), 0);
  EXPECT_EQ(q.timedAnswer, 4.5f);
  EXPECT_EQ(q.answered.size(), 3u);
}

// A marker text without a map name leaves UNDEFINED as the answer, and the check is plain
// equality, so an UNDEFINED reply counts as correct.
TEST(Question, UndefinedAnswersAnUndefinedQuestion) {
  Question q(Record("Nergens", "geen plaats", MarkerType::PLACE, 1));
  EXPECT_TRUE(q.CheckAnswer(MapName::UNDEFINED));
}

// A question is enabled when its difficulty and the mask share a bit and it is not inactive. 18 at
// mask 2 shares the 2; 16 at mask 3 shares nothing, so the mark alone does not enable it.
TEST(Question, EnabledByMaskAndNotDeactivated) {
  struct Case {
    int difficulty, mask;
    bool enabled;
  } cases[] = {{1, 3, true},  {2, 3, true},   {3, 3, true},  {17, 3, true}, {18, 3, true}, {19, 3, true},
               {0, 3, false}, {16, 3, false}, {2, 1, false}, {1, 1, true},  {18, 2, true}, {0, 0, false}};
  for (const auto& c : cases) {
    Question q = Make(1);
    // Set on the field directly, because the constructor would strip the 16 from values such as
    // 19.
    q.difficulty = c.difficulty;
    EXPECT_EQ(q.IsEnabled(c.mask), c.enabled) << c.difficulty << " at " << c.mask;
    q.isInactive = true;
    EXPECT_FALSE(q.IsEnabled(c.mask));
  }
  Question q = Make(2);
  q.difficulty = 19;
  // Despite reading like a getter, this call also writes the preset back into difficulty: 19
  // becomes 2.
  EXPECT_EQ(q.PresetDifficulty(), 2);
  EXPECT_EQ(q.difficulty, 2);
}

// The given text is lowered and compared with the map name, not with the shown name, so "den haag"
// with its space does not match DENHAAG.
TEST(Question, SameMapNameComparesLowerCase) {
  const Question q(1, "Den Haag", PhraseType::HOOFDSTAD, MapName::DENHAAG, QuestionAlignment::LOWLEFT);
  EXPECT_TRUE(q.SameMapName("denhaag"));
  EXPECT_TRUE(q.SameMapName("DenHaag"));
  EXPECT_FALSE(q.SameMapName("den haag"));
  EXPECT_TRUE(q.SameMapName(MapName::DENHAAG));
  EXPECT_TRUE(q.IsLikeType(PhraseType::HOOFDSTAD));
  EXPECT_FALSE(q.IsLikeType(PhraseType::STAD));  // a capital's alternatives are capitals
  EXPECT_FALSE(q.IsLikeType(PhraseType::PROVINCIE));
}

TEST(Question, CurrentEnabledGivesIdsInOrder) {
  std::vector<QuestionPtr> list;
  for (int diff : {1, 2, 0, 3}) {
    list.push_back(
        std::make_shared<Question>(diff, "x", PhraseType::PLAATS, MapName::LEK, QuestionAlignment::CENTER));
    // The size is read after the push, so the ids run 10, 20, 30, 40 for difficulties 1, 2, 0, 3.
    list.back()->id = static_cast<int32_t>(list.size()) * 10;
  }
  // Difficulty 3 would match each mask below, so id 40 is missing purely because of this flag. Id
  // 30 is missing because difficulty 0 has no level bit.
  list[3]->isInactive = true;
  EXPECT_EQ(Question::GetCurrentEnabled(list, 1), (std::vector<int32_t>{10}));
  EXPECT_EQ(Question::GetCurrentEnabled(list, 2), (std::vector<int32_t>{20}));
  EXPECT_EQ(Question::GetCurrentEnabled(list, 3), (std::vector<int32_t>{10, 20}));
}
