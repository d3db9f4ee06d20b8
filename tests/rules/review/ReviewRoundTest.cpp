#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/review/Knowledge.h"
#include "rules/review/ReviewPrinters.h"
#include "rules/review/ReviewRound.h"

namespace {

CalendarDay Day(int n) { return CalendarDay::FromDate(2025, 3, 1)->Plus(n); }

PlaceId Town(int n) { return PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "dorp " + std::to_string(n)); }

// Twenty towns of world 3, and Leeuwarden in worlds 2 and 3.
ReviewPlaces Places() {
  ReviewPlaces places;
  for (int n = 0; n < 20; ++n)
    places.Add({Town(n), 3, QuestionName::WAAR_FRIESLAND, PhraseType::PLAATS, "Dorp " + std::to_string(n)});
  places.Add({PlaceId::OfMap(MapName::LEEUWARDEN), 2, QuestionName::WAAR_HOOFDSTAD_PROVINCIE,
              PhraseType::HOOFDSTAD, "Leeuwarden"});
  places.Add(
      {PlaceId::OfMap(MapName::LEEUWARDEN), 3, QuestionName::WAAR_FRIESLAND, PhraseType::STAD, "Leeuwarden"});
  return places;
}

std::vector<PlaceId> Asked(const ReviewRound& round) {
  std::vector<PlaceId> ids;
  for (const ReviewQuestion& q : round.questions) ids.push_back(q.place);
  return ids;
}

TEST(ReviewRound, MostOverdueFirstAndNoMoreThanFifteen) {
  PlaceMemory memory;
  // Town n answered right on day n: due on day n + 1.
  for (int n = 0; n < 20; ++n) memory.Answer(Town(n), 3, true, Day(n));
  const ReviewRound round = ReviewRound::Make(memory, {}, Places(), Day(30));
  ASSERT_EQ(round.questions.size(), ReviewRound::kMaxQuestions);
  EXPECT_FALSE(round.weakest);
  EXPECT_FALSE(round.nextDue.has_value());
  for (size_t i = 0; i < round.questions.size(); ++i) {
    EXPECT_EQ(round.questions[i].place, Town(static_cast<int>(i))) << i;
    EXPECT_EQ(round.questions[i].world, 3);
    EXPECT_EQ(round.questions[i].type, QuestionType::AANWIJZEN);
  }
  EXPECT_EQ(ReviewRound::DueCount(memory, Places(), Day(30)), 20);  // the button counts them all
  EXPECT_EQ(ReviewRound::DueCount(memory, Places(), Day(10)), 10);  // due on days 1 to 10
}

TEST(ReviewRound, OnTheSameOverdueDayTheLowerBoxAndTheLongerRunOfMissesFirst) {
  PlaceMemory memory;
  memory.Answer(Town(0), 3, true, Day(0));   // box 1, due day 1
  memory.Answer(Town(1), 3, false, Day(0));  // box 0, due day 1
  memory.Answer(Town(2), 3, false, Day(-1));
  memory.Answer(Town(2), 3, false, Day(0));  // box 0, two misses in a row, due day 1
  const ReviewRound round = ReviewRound::Make(memory, {}, Places(), Day(1));
  EXPECT_EQ(Asked(round), (std::vector<PlaceId>{Town(2), Town(1), Town(0)}));
}

TEST(ReviewRound, APlaceMissedThreeTimesInARowIsAskedByName) {
  PlaceMemory memory;
  for (int miss = 0; miss < 3; ++miss) memory.Answer(Town(0), 3, false, Day(miss));
  for (int miss = 0; miss < 2; ++miss) memory.Answer(Town(1), 3, false, Day(miss));
  const ReviewRound round = ReviewRound::Make(memory, {}, Places(), Day(5));
  EXPECT_EQ(round.questions, (std::vector<ReviewQuestion>{{Town(1), 3, QuestionType::AANWIJZEN},
                                                          {Town(0), 3, QuestionType::MEERKEUZE}}));
}

TEST(ReviewRound, NothingDueGivesTheWeakestPlacesAndTheNextDueDay) {
  // A level of ten places played on day 0, three of them missed.
  PlaceMemory memory;
  for (int n = 0; n < 10; ++n) memory.Answer(Town(n), 3, n != 2 && n != 5 && n != 7, Day(0));
  memory.Answer(Town(7), 3, false, Day(0));  // missed twice: the weakest of all

  const ReviewRound sameDay = ReviewRound::Make(memory, {}, Places(), Day(0));
  EXPECT_TRUE(sameDay.weakest);
  ASSERT_TRUE(sameDay.nextDue.has_value());
  EXPECT_EQ(*sameDay.nextDue, Day(1));
  const std::vector<PlaceId> weakest = Asked(sameDay);
  ASSERT_EQ(weakest.size(), 10u);
  EXPECT_EQ(std::vector<PlaceId>(weakest.begin(), weakest.begin() + 3),
            (std::vector<PlaceId>{Town(7), Town(2), Town(5)}));
  EXPECT_EQ(ReviewRound::DueCount(memory, Places(), Day(0)), 0);

  // The next day all ten are due, the missed ones first.
  const ReviewRound nextDay = ReviewRound::Make(memory, {}, Places(), Day(1));
  EXPECT_FALSE(nextDay.weakest);
  const std::vector<PlaceId> due = Asked(nextDay);
  ASSERT_EQ(due.size(), 10u);
  EXPECT_EQ(std::vector<PlaceId>(due.begin(), due.begin() + 3),
            (std::vector<PlaceId>{Town(7), Town(2), Town(5)}));

  const ReviewRound nothing = ReviewRound::Make({}, {}, Places(), Day(0));
  EXPECT_TRUE(nothing.questions.empty());
  EXPECT_FALSE(nothing.nextDue.has_value());
}

TEST(ReviewRound, ConfusedPlacesAreAskedSideBySide) {
  PlaceMemory memory;
  for (int n = 0; n < 6; ++n) memory.Answer(Town(n), 3, true, Day(n));  // due days 1 to 6
  memory.Answer(Town(9), 3, true, Day(9));                              // not due on day 6
  ConfusionList confusions;
  confusions.Note(Town(0), Town(4), 3, Day(0));  // both due, far apart by date
  confusions.Note(Town(1), Town(9), 3, Day(1));  // the partner not due
  confusions.Note(Town(1), Town(9), 3, Day(2));
  confusions.Note(Town(12), Town(1), 3, Day(2));  // a partner less often mixed up, never asked
  const ReviewRound round = ReviewRound::Make(memory, confusions, Places(), Day(6));
  EXPECT_EQ(Asked(round),
            (std::vector<PlaceId>{Town(0), Town(4), Town(1), Town(9), Town(2), Town(3), Town(5)}));
}

TEST(ReviewRound, APartnerDoesNotPushTheRoundPastFifteen) {
  PlaceMemory memory;
  for (int n = 0; n < 15; ++n) memory.Answer(Town(n), 3, true, Day(n));
  ConfusionList confusions;
  confusions.Note(Town(14), Town(19), 3, Day(0));
  const ReviewRound round = ReviewRound::Make(memory, confusions, Places(), Day(15));
  ASSERT_EQ(round.questions.size(), 15u);
  EXPECT_EQ(round.questions.back().place, Town(14));
}

TEST(ReviewRound, OnlyPlacesAWorldStillAsksOnTheMapTheyWereAskedOn) {
  PlaceMemory memory;
  const PlaceId leeuwarden = PlaceId::OfMap(MapName::LEEUWARDEN);
  memory.Answer(leeuwarden, 2, true, Day(0));
  memory.Answer(PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "weg"), 3, true, Day(0));  // deleted since
  memory.Answer(Town(3), 9, true, Day(0));  // its world no longer asks it, world 3 does
  const ReviewRound round = ReviewRound::Make(memory, {}, Places(), Day(1));
  // Equally overdue: in the order of their ids.
  EXPECT_EQ(round.questions, (std::vector<ReviewQuestion>{{Town(3), 3, QuestionType::AANWIJZEN},
                                                          {leeuwarden, 2, QuestionType::AANWIJZEN}}));
  EXPECT_EQ(ReviewRound::DueCount(memory, Places(), Day(1)), 2);
}

TEST(WorldKnowledge, CountsNotAskedLearningAndKnown) {
  PlaceMemory memory;
  for (int day : {0, 1, 3, 7}) memory.Answer(Town(0), 3, true, Day(day));      // box 4: known
  for (int day : {0, 1, 3}) memory.Answer(Town(1), 3, true, Day(day));         // box 3: known
  for (int day : {0, 1}) memory.Answer(Town(2), 3, true, Day(day));            // box 2: learning
  for (int day : {0, 1, 3, 7}) memory.Answer(Town(3), 3, day != 7, Day(day));  // known, then missed
  memory.Answer(PlaceId::OfMap(MapName::LEEUWARDEN), 2, false, Day(0));        // one place in two worlds

  const ReviewPlaces places = Places();
  EXPECT_EQ(WorldKnowledge::Of(3, places, memory), (WorldKnowledge{16, 3, 2}));
  EXPECT_EQ(WorldKnowledge::Of(3, places, memory).Total(), 21);
  EXPECT_EQ(WorldKnowledge::Of(2, places, memory), (WorldKnowledge{0, 1, 0}));
  EXPECT_EQ(WorldKnowledge::Of(4, places, memory), (WorldKnowledge{}));
  EXPECT_EQ(KnowledgeOf(nullptr), Knowledge::NOT_ASKED);
  EXPECT_EQ(KnowledgeOf(memory.Find(Town(3))), Knowledge::LEARNING);
  EXPECT_EQ(KnowledgeOf(memory.Find(Town(1))), Knowledge::KNOWN);
}

}  // namespace
