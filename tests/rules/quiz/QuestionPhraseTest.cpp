/*
 * Checks the Dutch wording of quiz questions for each PhraseType value tried, and which types
 * count as alike. The tests call static functions of QuestionPhrase, so they share no state and
 * can run in any order. Two of them work on phrase templates: a type goes in, a sentence or answer
 * form comes out, and {0} marks where the place name goes. The third asks whether two types belong
 * to one family. Numbers cast to the enum stand in for unknown types and pin the fallback results.
 */
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "rules/quiz/QuestionPhrase.h"

namespace {
using T = PhraseType;
// The cast lets a case table hold a PhraseType built from a bare number, such as 31 or -1, to
// reach the fallback wording.
T Code(int value) { return static_cast<T>(value); }
}  // namespace

// The type decides article, noun and verb together. WATERS_DE takes the plural "zijn", HEUVEL_DE
// takes "ligt", and EILAND gets neither article nor noun. The verb varies in the where sentence
// alone; the fly sentence keeps "Ga naar" for the known types. T::_ still gives a full sentence
// with "de", while an unknown number gives ".." before the name, keeping the closing mark.
TEST(QuestionPhrase, WhereAndFlySentences) {
  struct Case {
    T type;
    const char* name;
    const char* where;
    const char* fly;
  } cases[] = {
      {T::PROVINCIE, "Groningen", "Waar is de provincie Groningen?", "Ga naar de provincie Groningen!"},
      {T::HOOFDSTAD, "Assen", "Waar is de hoofdstad Assen?", "Ga naar de hoofdstad Assen!"},
      {T::STAD, "Rotterdam", "Waar is de stad Rotterdam?", "Ga naar de stad Rotterdam!"},
      {T::PLAATS, "Drachten", "Waar is de plaats Drachten?", "Ga naar de plaats Drachten!"},
      {T::MEER_HET, "IJsselmeer", "Waar is het IJsselmeer?", "Ga naar het IJsselmeer!"},
      {T::EILAND, "Texel", "Waar is Texel?", "Ga naar Texel!"},
      {T::WATERS_DE, "Loosdrechtse Plassen", "Waar zijn de Loosdrechtse Plassen?",
       "Ga naar de Loosdrechtse Plassen!"},
      {T::RIVIER, "Lek", "Waar is Lek?", "Ga naar Lek!"},
      {T::REGIO_HET, "Westland", "Waar is het Westland?", "Ga naar het Westland!"},
      {T::_, "Mijn plek", "Waar is de Mijn plek?", "Ga naar de Mijn plek!"},
      {T::HEUVEL_DE, "Vaalserberg", "Waar ligt de Vaalserberg?", "Ga naar de Vaalserberg!"},
      {T::VLIEGVELD, "Schiphol", "Waar is Schiphol?", "Ga naar Schiphol!"},
      {T::HAVEN, "Eemshaven", "Waar is Eemshaven?", "Ga naar Eemshaven!"},
      {T::GEMEENTE, "Zaanstad", "Waar is de gemeente Zaanstad?", "Ga naar de gemeente Zaanstad!"},
      {T::KERING_DE, "Oosterscheldekering", "Waar is de Oosterscheldekering?",
       "Ga naar de Oosterscheldekering!"},
      {Code(31), "X", "..X?", "..X!"},
      {Code(-1), "X", "..X?", "..X!"},
  };
  for (const auto& c : cases) {
    // The functions return a template, so the name is filled in first: "Waar is de stad {0}?" with
    // Rotterdam becomes the expected sentence.
    EXPECT_EQ(Text::Format(QuestionPhrase::GetWherePhraseByType(c.type), c.name), c.where);
    EXPECT_EQ(Text::Format(QuestionPhrase::GetFlyToPhraseByType(c.type), c.name), c.fly);
  }
  // For an unknown type the given opening words are dropped as well: "Waar is " does not appear in
  // the result.
  EXPECT_EQ(QuestionPhrase::GetPhraseByType("Waar is ", Code(31)), "..{0}?");
  // This function closes with a question mark whatever the opening, so the exclamation mark of the
  // fly sentence is not its doing.
  EXPECT_EQ(QuestionPhrase::GetPhraseByType("Ga naar ", T::_), "Ga naar de {0}?");
}

// The answer form carries the article but no noun, and the which question carries the noun but no
// article. Types that differ just in article therefore share a question: WATER, WATER_DE,
// WATER_HET and WATERS_DE all ask "Welk water is dit?". T::_ answers "..?" here, like an unknown
// number, although its where sentence is complete.
TEST(QuestionPhrase, AnswerFormsAndWhichQuestions) {
  struct Case {
    T type;
    const char* answer;
    const char* which;
  } cases[] = {
      {T::PROVINCIE, "{0}", "Welke provincie is dit?"},
      {T::HOOFDSTAD, "{0}", "Welke hoofdstad is dit?"},
      {T::STAD, "{0}", "Welke stad is dit?"},
      {T::PLAATS, "{0}", "Welke plaats is dit?"},
      {T::WATER, "{0}", "Welk water is dit?"},
      {T::WATER_DE, "de {0}", "Welk water is dit?"},
      {T::WATER_HET, "het {0}", "Welk water is dit?"},
      {T::KANAAL_HET, "het {0}", "Welk kanaal is dit?"},
      {T::KANAAL_DE, "de {0}", "Welk kanaal is dit?"},
      {T::ZEE, "de {0}", "Welke zee is dit?"},
      {T::MEER, "de {0}", "Welk meer is dit?"},
      {T::EILAND, "{0}", "Hoe heet dit eiland?"},
      {T::MEER_HET, "het {0}", "Welk meer is dit?"},
      {T::RIVIER_DE, "de {0}", "Welke rivier is dit?"},
      {T::REGIO, "{0}", "Welke regio is dit?"},
      {T::RIVIER_HET, "het {0}", "Welke rivier is dit?"},
      {T::RIVIER, "{0}", "Welke rivier is dit?"},
      {T::WATERS_DE, "de {0}", "Welk water is dit?"},
      {T::REGIO_DE, "de {0}", "Welke regio is dit?"},
      {T::REGIO_HET, "het {0}", "Welke regio is dit?"},
      {T::DE, "de {0}", "Wat is dit?"},
      {T::HET, "het {0}", "Wat is dit?"},
      {T::_, "..?", "Wat is dit?"},
      {T::HEUVEL_DE, "de {0}", "Welke heuvel is dit?"},
      {T::VLIEGVELD, "{0}", "Welk vliegveld is dit?"},
      {T::HAVEN, "{0}", "Welke haven is dit?"},
      {T::GEMEENTE, "{0}", "Welke gemeente is dit?"},
      {T::DIJK_DE, "de {0}", "Welke dijk is dit?"},
      {T::KERING_DE, "de {0}", "Welke stormvloedkering is dit?"},
      {T::BRUG_DE, "de {0}", "Welke brug is dit?"},
      {T::ZANDPLAAT_DE, "de {0}", "Welke zandplaat is dit?"},
      {Code(-3), "..?", "Wat is dit?"},
  };
  for (const auto& c : cases) {
    // Templates are compared unfilled, with {0} still in place. The number after the check tells
    // which row failed, since the loop shares one line for the whole table.
    EXPECT_EQ(QuestionPhrase::GetAnswerByType(c.type), c.answer) << static_cast<int>(c.type);
    EXPECT_EQ(QuestionPhrase::GetWhichPhraseByType(c.type), c.which) << static_cast<int>(c.type);
  }
}

// Alikeness is wider than equality but follows families: ZEE goes with MEER_HET, and ZANDPLAAT_DE
// with EILAND. DE is matched with RIVIER but not with ZEE, so a bare article type does not match
// everything. A type is alike to itself even when unknown, as 40 with 40 shows, yet 40 matches no
// PLAATS.
TEST(QuestionPhrase, AlikeWithinFamiliesOnly) {
  struct Case {
    T a, b;
    bool alike;
  } cases[] = {{T::ZEE, T::MEER_HET, true},
               {T::ZEE, T::EILAND, false},
               {T::DE, T::RIVIER, true},
               {T::DE, T::ZEE, false},
               {T::PROVINCIE, T::HOOFDSTAD, false},
               {T::PROVINCIE, T::PROVINCIE, true},
               {T::HOOFDSTAD, T::PLAATS, false},  // "Welke hoofdstad is dit?" offers capitals only
               {T::HOOFDSTAD, T::HOOFDSTAD, true},
               {T::STAD, T::PLAATS, true},
               {T::GEMEENTE, T::STAD, true},
               {T::HEUVEL_DE, T::REGIO_DE, true},
               {T::VLIEGVELD, T::HAVEN, true},
               {T::DIJK_DE, T::BRUG_DE, true},
               {T::KERING_DE, T::RIVIER_DE, false},
               {T::ZANDPLAAT_DE, T::EILAND, true},
               {T::REGIO_HET, T::REGIO, true},
               {T::REGIO, T::RIVIER, false},
               {T::WATERS_DE, T::KANAAL_HET, true},
               {T::EILAND, T::EILAND, true},
               {T::_, T::DE, false},
               {T::_, T::_, true},
               {Code(40), Code(40), true},
               {Code(40), T::PLAATS, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(QuestionPhrase::IsAlike(c.a, c.b), c.alike)
        << static_cast<int>(c.a) << "," << static_cast<int>(c.b);
    // The swapped call catches a rule written for one order of the pair, which the first check
    // alone would let through.
    EXPECT_EQ(QuestionPhrase::IsAlike(c.b, c.a), c.alike) << "symmetric";
  }
}
