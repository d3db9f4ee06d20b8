#include "rules/quiz/QuestionPhrase.h"

#include <array>

namespace {
using T = PhraseType;

int Code(T type) { return static_cast<int>(type); }

constexpr std::array<std::string_view, 23> kTemplates = {
    "de provincie {0}?", "de hoofdstad {0}?", "de stad {0}?", "de plaats {0}?", "{0}?",    "de {0}?",
    "het {0}?",          "het {0}?",          "de {0}?",      "de {0}?",        "de {0}?", "{0}?",
    "het {0}?",          "de {0}?",           "{0}?",         "het {0}?",       "{0}?",    "de {0}?",
    "de {0}?",           "het {0}?",          "de {0}?",      "het {0}?",       "de {0}?"};

// Up to and including HET; `_` has no answer form and no which-question of its own.
constexpr std::array<std::string_view, 22> kAnswers = {
    "{0}",    "{0}",    "{0}",    "{0}",     "{0}",     "de {0}", "het {0}", "het {0}",
    "de {0}", "de {0}", "de {0}", "{0}",     "het {0}", "de {0}", "{0}",     "het {0}",
    "{0}",    "de {0}", "de {0}", "het {0}", "de {0}",  "het {0}"};

constexpr std::array<std::string_view, 22> kWhich = {"Welke provincie is dit?",
                                                     "Welke hoofdstad is dit?",
                                                     "Welke stad is dit?",
                                                     "Welke plaats is dit?",
                                                     "Welk water is dit?",
                                                     "Welk water is dit?",
                                                     "Welk water is dit?",
                                                     "Welk kanaal is dit?",
                                                     "Welk kanaal is dit?",
                                                     "Welke zee is dit?",
                                                     "Welk meer is dit?",
                                                     "Hoe heet dit eiland?",
                                                     "Welk meer is dit?",
                                                     "Welke rivier is dit?",
                                                     "Welke regio is dit?",
                                                     "Welke rivier is dit?",
                                                     "Welke rivier is dit?",
                                                     "Welk water is dit?",
                                                     "Welke regio is dit?",
                                                     "Welke regio is dit?",
                                                     "Wat is dit?",
                                                     "Wat is dit?"};

enum class Family { NONE, PLACES, OPEN_WATERS, REGIONS, WATERWAYS };

Family FamilyOf(T type) {
  switch (type) {
    case T::HOOFDSTAD:
    case T::STAD:
    case T::PLAATS:
      return Family::PLACES;
    case T::ZEE:
    case T::MEER:
    case T::MEER_HET:
      return Family::OPEN_WATERS;
    case T::REGIO:
    case T::REGIO_DE:
    case T::REGIO_HET:
      return Family::REGIONS;
    case T::WATER:
    case T::WATER_DE:
    case T::WATER_HET:
    case T::KANAAL_HET:
    case T::KANAAL_DE:
    case T::RIVIER_DE:
    case T::RIVIER_HET:
    case T::RIVIER:
    case T::WATERS_DE:
    case T::DE:
    case T::HET:
      return Family::WATERWAYS;
    default:
      return Family::NONE;
  }
}
}  // namespace

std::string QuestionPhrase::getWherePhraseByType(Type type) {
  return getPhraseByType(type == T::WATERS_DE ? "Waar zijn " : "Waar is ", type);
}

std::string QuestionPhrase::getFlyToPhraseByType(Type type) { return getPhraseByType("Ga naar ", type); }

std::string QuestionPhrase::getPhraseByType(std::string_view preText, Type type) {
  const int code = Code(type);
  if (code < 0 || code >= static_cast<int>(kTemplates.size())) return "..{0}?";
  std::string phrase(preText);
  phrase += kTemplates[code];
  return phrase;
}

std::string QuestionPhrase::getAnswerByType(Type type) {
  const int code = Code(type);
  if (code < 0 || code >= static_cast<int>(kAnswers.size())) return "..?";
  return std::string(kAnswers[code]);
}

std::string QuestionPhrase::getWhichPhraseByType(Type type) {
  const int code = Code(type);
  if (code < 0 || code >= static_cast<int>(kWhich.size())) return "Wat is dit?";
  return std::string(kWhich[code]);
}

bool QuestionPhrase::isAlike(Type type, Type other) {
  if (type == other) return true;
  const Family family = FamilyOf(type);
  return family != Family::NONE && family == FamilyOf(other);
}
