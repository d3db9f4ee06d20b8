#include <gtest/gtest.h>

#include "engine/input/TypedEdit.h"

TEST(TypedEdit, RemovesBackToWhereTheTextsPartAndAddsTheRest) {
  struct Case {
    const char* before;
    const char* after;
    int backspaces;
    const char* insert;
  } cases[] = {
      {"", "", 0, ""},
      {"Wol", "Wolv", 0, "v"},
      {"Wolv", "Wol", 1, ""},
      {"Wol", "", 3, ""},
      {"Wolvga", "Wolvega", 2, "ega"},          // a letter put in: the rest typed again
      {"den haag", "Den Haag", 8, "Den Haag"},  // a correction of the whole word
      {"Frysl", "Fryslân", 0, "ân"},            // two bytes a character
      {"Fryslân", "Fryslan", 2, "an"},          // differs in the character's first byte
      {"Fryslâ", "Fryslá", 1, "á"},             // ... or in a later byte only
      {"Bolsward😀", "Bolsward", 1, ""},         // four bytes, one character
      {"Sneek", "Sneek", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    const TypedEdit edit = TypedEdit::Between(c.before, c.after);
    EXPECT_EQ(edit.backspaces, c.backspaces);
    EXPECT_EQ(edit.insert, c.insert);
  }
}
