#pragma once
#include <string>
#include <string_view>

#include "rules/vocabulary/Vocabulary.h"

// Dutch wording of questions and answers from a place's phrase type. Format texts carry one
// placeholder "{0}" for the place's name.
class QuestionPhrase {
 public:
  using Type = PhraseType;

  // "Waar is ..." ("Waar zijn ..." for plural waters, "Waar ligt ..." for a hill), for
  // point-at levels.
  static std::string GetWherePhraseByType(Type type);
  // "Ga naar ...!", for fly levels: the template as an order.
  static std::string GetFlyToPhraseByType(Type type);
  // preText and the type's template; "..{0}?" alone for a value outside the enumeration.
  static std::string GetPhraseByType(std::string_view preText, Type type);
  // How an answer names the place ("het {0}"); "..?" for `_` and unknown values.
  static std::string GetAnswerByType(Type type);
  // The fixed multiple-choice question ("Welke plaats is dit?").
  static std::string GetWhichPhraseByType(Type type);
  // What kind of place it is ("plaats", "kanaal"); "plek" where the type does not say.
  static std::string GetNounByType(Type type);
  // What kind of place it is, without its name: "een plaats", "een rivier" (GetNounByType with its article).
  static std::string GetKindByType(Type type);
  // Same family of places, so that multiple-choice alternatives look alike.
  static bool IsAlike(Type type, Type other);
};
