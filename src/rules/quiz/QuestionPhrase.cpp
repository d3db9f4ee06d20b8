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

enum class Family { None, Places, OpenWaters, Regions, Waterways };

Family FamilyOf(T type) {
  switch (type) {
    case T::HOOFDSTAD:
    case T::STAD:
    case T::PLAATS:
      return Family::Places;
    case T::ZEE:
    case T::MEER:
    case T::MEER_HET:
      return Family::OpenWaters;
    case T::REGIO:
    case T::REGIO_DE:
    case T::REGIO_HET:
      return Family::Regions;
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
      return Family::Waterways;
    default:
      return Family::None;
  }
}
}  // namespace

std::string QuestionPhrase::GetWherePhraseByType(Type type) {
  return GetPhraseByType(type == T::WATERS_DE ? "Waar zijn " : "Waar is ", type);
}

std::string QuestionPhrase::GetFlyToPhraseByType(Type type) { return GetPhraseByType("Ga naar ", type); }

std::string QuestionPhrase::GetPhraseByType(std::string_view preText, Type type) {
  const int code = Code(type);
  if (code < 0 || code >= static_cast<int>(kTemplates.size())) return "..{0}?";
  std::string phrase(preText);
  phrase += kTemplates[code];
  return phrase;
}

std::string QuestionPhrase::GetAnswerByType(Type type) {
  const int code = Code(type);
  if (code < 0 || code >= static_cast<int>(kAnswers.size())) return "..?";
  return std::string(kAnswers[code]);
}

std::string QuestionPhrase::GetKindByType(Type type) {
  switch (type) {
    case Type::PROVINCIE:
      return "een provincie";
    case Type::HOOFDSTAD:
      return "een hoofdstad";
    case Type::STAD:
      return "een stad";
    case Type::PLAATS:
      return "een plaats";
    case Type::KANAAL_HET:
    case Type::KANAAL_DE:
      return "een kanaal";
    case Type::ZEE:
      return "een zee";
    case Type::MEER:
    case Type::MEER_HET:
      return "een meer";
    case Type::EILAND:
      return "een eiland";
    case Type::RIVIER_DE:
    case Type::RIVIER_HET:
    case Type::RIVIER:
      return "een rivier";
    case Type::REGIO:
    case Type::REGIO_DE:
    case Type::REGIO_HET:
      return "een regio";
    case Type::WATER:
    case Type::WATER_DE:
    case Type::WATER_HET:
    case Type::WATERS_DE:
      return "een water";
    default:
      return "een plek";
  }
}

std::string QuestionPhrase::GetWhichPhraseByType(Type type) {
  const int code = Code(type);
  if (code < 0 || code >= static_cast<int>(kWhich.size())) return "Wat is dit?";
  return std::string(kWhich[code]);
}

bool QuestionPhrase::IsAlike(Type type, Type other) {
  if (type == other) return true;
  const Family family = FamilyOf(type);
  return family != Family::None && family == FamilyOf(other);
}
