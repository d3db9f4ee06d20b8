#include "rules/quiz/QuestionPhrase.h"

#include <array>

#include "engine/core/EnumText.h"

namespace {
using T = PhraseType;

// Kinds of place whose multiple-choice alternatives are drawn from each other. Capitals
// stand apart: "Welke hoofdstad is dit?" offers capitals only.
enum class Family { NONE, CAPITALS, PLACES, OPEN_WATERS, REGIONS, WATERWAYS, WORKS, ISLANDS };

struct Wording {
  std::string_view where;   // after "Waar is ", with "{0}" for the name
  std::string_view answer;  // how an answer names the place; empty: "..?"
  std::string_view which;   // the multiple-choice question
  Family family;
  std::string_view noun;
};

// In the order of PhraseType.
constexpr std::array<Wording, 31> kWordings = {{
    {"de provincie {0}?", "{0}", "Welke provincie is dit?", Family::NONE, "provincie"},
    {"de hoofdstad {0}?", "{0}", "Welke hoofdstad is dit?", Family::CAPITALS, "hoofdstad"},
    {"de stad {0}?", "{0}", "Welke stad is dit?", Family::PLACES, "stad"},
    {"de plaats {0}?", "{0}", "Welke plaats is dit?", Family::PLACES, "plaats"},
    {"{0}?", "{0}", "Welk water is dit?", Family::WATERWAYS, "water"},
    {"de {0}?", "de {0}", "Welk water is dit?", Family::WATERWAYS, "water"},
    {"het {0}?", "het {0}", "Welk water is dit?", Family::WATERWAYS, "water"},
    {"het {0}?", "het {0}", "Welk kanaal is dit?", Family::WATERWAYS, "kanaal"},
    {"de {0}?", "de {0}", "Welk kanaal is dit?", Family::WATERWAYS, "kanaal"},
    {"de {0}?", "de {0}", "Welke zee is dit?", Family::OPEN_WATERS, "zee"},
    {"de {0}?", "de {0}", "Welk meer is dit?", Family::OPEN_WATERS, "meer"},
    {"{0}?", "{0}", "Hoe heet dit eiland?", Family::ISLANDS, "eiland"},
    {"het {0}?", "het {0}", "Welk meer is dit?", Family::OPEN_WATERS, "meer"},
    {"de {0}?", "de {0}", "Welke rivier is dit?", Family::WATERWAYS, "rivier"},
    {"{0}?", "{0}", "Welke regio is dit?", Family::REGIONS, "regio"},
    {"het {0}?", "het {0}", "Welke rivier is dit?", Family::WATERWAYS, "rivier"},
    {"{0}?", "{0}", "Welke rivier is dit?", Family::WATERWAYS, "rivier"},
    {"de {0}?", "de {0}", "Welk water is dit?", Family::WATERWAYS, "water"},
    {"de {0}?", "de {0}", "Welke regio is dit?", Family::REGIONS, "regio"},
    {"het {0}?", "het {0}", "Welke regio is dit?", Family::REGIONS, "regio"},
    {"de {0}?", "de {0}", "Wat is dit?", Family::WATERWAYS, "plek"},
    {"het {0}?", "het {0}", "Wat is dit?", Family::WATERWAYS, "plek"},
    {"de {0}?", "", "Wat is dit?", Family::NONE, "plek"},
    {"de {0}?", "de {0}", "Welke heuvel is dit?", Family::REGIONS, "heuvel"},
    {"{0}?", "{0}", "Welk vliegveld is dit?", Family::REGIONS, "vliegveld"},
    {"{0}?", "{0}", "Welke haven is dit?", Family::REGIONS, "haven"},
    {"de gemeente {0}?", "{0}", "Welke gemeente is dit?", Family::PLACES, "gemeente"},
    {"de {0}?", "de {0}", "Welke dijk is dit?", Family::WORKS, "dijk"},
    {"de {0}?", "de {0}", "Welke stormvloedkering is dit?", Family::WORKS, "stormvloedkering"},
    {"de {0}?", "de {0}", "Welke brug is dit?", Family::WORKS, "brug"},
    {"de {0}?", "de {0}", "Welke zandplaat is dit?", Family::ISLANDS, "zandplaat"},
}};
static_assert(kWordings.size() == EnumNames<PhraseType>::names.size());

const Wording* WordingOf(T type) {
  const auto code = static_cast<int64_t>(type);
  if (code < 0 || code >= static_cast<int64_t>(kWordings.size())) return nullptr;
  return &kWordings[static_cast<size_t>(code)];
}
}  // namespace

std::string QuestionPhrase::getWherePhraseByType(Type type) {
  if (type == T::WATERS_DE) return getPhraseByType("Waar zijn ", type);
  if (type == T::HEUVEL_DE) return getPhraseByType("Waar ligt ", type);
  return getPhraseByType("Waar is ", type);
}

std::string QuestionPhrase::getFlyToPhraseByType(Type type) {
  // An order, not a question.
  std::string phrase = getPhraseByType("Ga naar ", type);
  if (!phrase.empty() && phrase.back() == '?') phrase.back() = '!';
  return phrase;
}

std::string QuestionPhrase::getPhraseByType(std::string_view preText, Type type) {
  const Wording* wording = WordingOf(type);
  if (!wording) return "..{0}?";
  std::string phrase(preText);
  phrase += wording->where;
  return phrase;
}

std::string QuestionPhrase::getAnswerByType(Type type) {
  const Wording* wording = WordingOf(type);
  if (!wording || wording->answer.empty()) return "..?";
  return std::string(wording->answer);
}

std::string QuestionPhrase::getWhichPhraseByType(Type type) {
  const Wording* wording = WordingOf(type);
  return wording ? std::string(wording->which) : "Wat is dit?";
}

std::string QuestionPhrase::getNounByType(Type type) {
  const Wording* wording = WordingOf(type);
  return std::string(wording ? wording->noun : "plek");
}

bool QuestionPhrase::isAlike(Type type, Type other) {
  if (type == other) return true;
  const Wording* a = WordingOf(type);
  const Wording* b = WordingOf(other);
  return a && b && a->family != Family::NONE && a->family == b->family;
}
