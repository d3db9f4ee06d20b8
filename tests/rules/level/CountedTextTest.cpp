#include <gtest/gtest.h>

#include "rules/level/CountedText.h"

TEST(CountedText, OnlyExactlyOneTakesTheSingular) {
  struct Case {
    int64_t count;
    const char* stars;
    const char* locked;
  } cases[] = {
      {1, "1 ster", "Helaas, op slot.\nNog 1 ster nodig om te openen!"},
      {0, "0 sterren", "Helaas, op slot.\nNog 0 sterren nodig om te openen!"},
      {2, "2 sterren", "Helaas, op slot.\nNog 2 sterren nodig om te openen!"},
      {-1, "-1 sterren", "Helaas, op slot.\nNog -1 sterren nodig om te openen!"},
      {11, "11 sterren", "Helaas, op slot.\nNog 11 sterren nodig om te openen!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountedText::Stars(c.count), c.stars);
    EXPECT_EQ(CountedText::LockedNotification(c.count), c.locked);
  }
  // The count that decides need not be the first argument of the text.
  EXPECT_EQ(CountedText::Format(1, "{0} goed in 1 poging", "{0} goed in {1} pogingen", 0, 1),
            "0 goed in 1 poging");
  EXPECT_EQ(CountedText::Format(3, "{0} goed in 1 poging", "{0} goed in {1} pogingen", 2, 3),
            "2 goed in 3 pogingen");
  EXPECT_EQ(CountedText::Count(1, "plaats", "plaatsen"), "1 plaats");
}
