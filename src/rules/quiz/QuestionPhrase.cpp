#include "rules/quiz/QuestionPhrase.h"

#include <array>

#include "engine/core/EnumText.h"

namespace {
using T = PhraseType;

// Kinds of place whose multiple-choice alternatives are drawn from each other. Capitals
// stand apart: "Welke hoofdstad is dit?" offers capitals only.
enum class Family { None, Capitals, Places, OpenWaters, Regions, Waterways, Works, Islands };

struct Wording {
  std::string_view where;   // after "Waar is ", with "{0}" for the name
  std::string_view answer;  // how an answer names the place; empty: "..?"
  std::string_view which;   // the multiple-choice question
  Family family;
  std::string_view noun;
};

// In the order of PhraseType.
constexpr std::array<Wording, 31> kWordings = {{
    {"de provincie {0}?", "{0}", "Welke provincie is dit?", Family::None, "provincie"},
    {"de hoofdstad {0}?", "{0}", "Welke hoofdstad is dit?", Family::Capitals, "hoofdstad"},
    {"de stad {0}?", "{0}", "Welke stad is dit?", Family::Places, "stad"},
    {"de plaats {0}?", "{0}", "Welke plaats is dit?", Family::Places, "plaats"},
    {"{0}?", "{0}", "Welk water is dit?", Family::Waterways, "water"},
    {"de {0}?", "de {0}", "Welk water is dit?", Family::Waterways, "water"},
    {"het {0}?", "het {0}", "Welk water is dit?", Family::Waterways, "water"},
    {"het {0}?", "het {0}", "Welk kanaal is dit?", Family::Waterways, "kanaal"},
    {"de {0}?", "de {0}", "Welk kanaal is dit?", Family::Waterways, "kanaal"},
    {"de {0}?", "de {0}", "Welke zee is dit?", Family::OpenWaters, "zee"},
    {"de {0}?", "de {0}", "Welk meer is dit?", Family::OpenWaters, "meer"},
    {"{0}?", "{0}", "Hoe heet dit eiland?", Family::Islands, "eiland"},
    {"het {0}?", "het {0}", "Welk meer is dit?", Family::OpenWaters, "meer"},
    {"de {0}?", "de {0}", "Welke rivier is dit?", Family::Waterways, "rivier"},
    {"{0}?", "{0}", "Welke regio is dit?", Family::Regions, "regio"},
    {"het {0}?", "het {0}", "Welke rivier is dit?", Family::Waterways, "rivier"},
    {"{0}?", "{0}", "Welke rivier is dit?", Family::Waterways, "rivier"},
    {"de {0}?", "de {0}", "Welk water is dit?", Family::Waterways, "water"},
    {"de {0}?", "de {0}", "Welke regio is dit?", Family::Regions, "regio"},
    {"het {0}?", "het {0}", "Welke regio is dit?", Family::Regions, "regio"},
    {"de {0}?", "de {0}", "Wat is dit?", Family::Waterways, "plek"},
    {"het {0}?", "het {0}", "Wat is dit?", Family::Waterways, "plek"},
    {"de {0}?", "", "Wat is dit?", Family::None, "plek"},
    {"de {0}?", "de {0}", "Welke heuvel is dit?", Family::Regions, "heuvel"},
    {"{0}?", "{0}", "Welk vliegveld is dit?", Family::Regions, "vliegveld"},
    {"{0}?", "{0}", "Welke haven is dit?", Family::Regions, "haven"},
    {"de gemeente {0}?", "{0}", "Welke gemeente is dit?", Family::Places, "gemeente"},
    {"de {0}?", "de {0}", "Welke dijk is dit?", Family::Works, "dijk"},
    {"de {0}?", "de {0}", "Welke stormvloedkering is dit?", Family::Works, "stormvloedkering"},
    {"de {0}?", "de {0}", "Welke brug is dit?", Family::Works, "brug"},
    {"de {0}?", "de {0}", "Welke zandplaat is dit?", Family::Islands, "zandplaat"},
}};
static_assert(kWordings.size() == EnumNames<PhraseType>::names.size());

const Wording* WordingOf(T type) {
  const auto code = static_cast<int64_t>(type);
  if (code < 0 || code >= static_cast<int64_t>(kWordings.size())) return nullptr;
  return &kWordings[static_cast<size_t>(code)];
}
}  // namespace

std::string QuestionPhrase::GetWherePhraseByType(Type type) {
  if (type == T::WATERS_DE) return GetPhraseByType("Waar zijn ", type);
  if (type == T::HEUVEL_DE) return GetPhraseByType("Waar ligt ", type);
  return GetPhraseByType("Waar is ", type);
}

std::string QuestionPhrase::GetFlyToPhraseByType(Type type) {
  // An order, not a question.
  std::string phrase = GetPhraseByType("Ga naar ", type);
  if (!phrase.empty() && phrase.back() == '?') phrase.back() = '!';
  return phrase;
}

std::string QuestionPhrase::GetPhraseByType(std::string_view preText, Type type) {
  const Wording* wording = WordingOf(type);
  if (!wording) return "..{0}?";
  std::string phrase(preText);
  phrase += wording->where;
  return phrase;
}

std::string QuestionPhrase::GetAnswerByType(Type type) {
  const Wording* wording = WordingOf(type);
  if (!wording || wording->answer.empty()) return "..?";
  return std::string(wording->answer);
}

std::string QuestionPhrase::GetKindByType(Type type) {
  std::string kind = "een ";
  kind += GetNounByType(type);
  return kind;
}

std::string QuestionPhrase::GetWhichPhraseByType(Type type) {
  const Wording* wording = WordingOf(type);
  return wording ? std::string(wording->which) : "Wat is dit?";
}

std::string QuestionPhrase::GetNounByType(Type type) {
  const Wording* wording = WordingOf(type);
  return std::string(wording ? wording->noun : "plek");
}

bool QuestionPhrase::IsAlike(Type type, Type other) {
  if (type == other) return true;
  const Wording* a = WordingOf(type);
  const Wording* b = WordingOf(other);
  return a && b && a->family != Family::None && a->family == b->family;
}
