#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "rules/quiz/Question.h"
#include "rules/typing/TypedName.h"
#include "rules/vocabulary/MapName.h"

// Judges a typed answer to "Typ de naam": right when it is the asked place's name or one of
// its other names (OtherNames) in the form TypedName compares, or that with one slip for a
// name of kMinLettersForSlip letters or more. It never takes the name of another place the
// game knows: a typed text that is another place's name, or that one slip would also make
// into another place's name, is wrong.
class TypedNameMatcher {
 public:
  static constexpr size_t kMinLettersForSlip = 8;

  // A place by its map name, or by its name when the map name is CUSTOM or UNDEFINED (a
  // player's own place).
  struct Place {
    MapName map = MapName::UNDEFINED;
    std::string name;
  };

  enum class Verdict {
    Right,     // as the catalogue spells it, letter case and blanks at the ends aside
    Forgiven,  // right in another spelling, another name or with one slip
    Wrong,
    Nothing,  // no letter or digit typed
  };

  struct Judgement {
    Verdict verdict = Verdict::Nothing;
    // When wrong: the other place whose name was typed (as the game spells it), else empty.
    std::string otherPlace;

    bool IsRight() const { return verdict == Verdict::Right || verdict == Verdict::Forgiven; }
  };

  // Knows every place of the catalogue and `extra` (a questionnaire's own places).
  explicit TypedNameMatcher(const std::vector<Place>& extra = {});
  // The catalogue and the questionnaire's questions, its custom ones included.
  static TypedNameMatcher ForQuestions(const std::vector<QuestionPtr>& questions);

  Judgement Judge(std::string_view typed, const Place& asked) const;
  Judgement Judge(std::string_view typed, const Question& asked) const;

 private:
  struct Entry {
    Place place;
    TypedName name;
  };
  void Add(const Place& place);
  static bool SamePlace(const Place& a, const Place& b);

  std::vector<Entry> entries_;
};
