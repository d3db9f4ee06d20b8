#include "rules/review/PlaceId.h"

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/quiz/Question.h"

namespace {

// The questionnaire as its custom documents name it: WAAR_FRIESLAND gives "friesland".
std::string Stem(QuestionName questionnaire) {
  return Text::ToLower(Text::ReplaceAll(ToString(questionnaire), "WAAR_", ""));
}

bool IsBuiltIn(MapName name) { return name != MapName::CUSTOM && name != MapName::UNDEFINED; }

}  // namespace

PlaceId PlaceId::OfMap(MapName name) { return PlaceId(Text::ToLower(ToString(name))); }

PlaceId PlaceId::OfCustom(QuestionName questionnaire, std::string_view name) {
  return FromStored(Stem(questionnaire) + "/" + Text::ToLower(name));
}

PlaceId PlaceId::OfQuestion(const Question& question, QuestionName questionnaire) {
  return IsBuiltIn(question.mapAnswer) ? OfMap(question.mapAnswer) : OfCustom(questionnaire, question.name);
}

PlaceId PlaceId::OfMarker(MapName markerMapName, std::string_view markerObjectName,
                          QuestionName questionnaire) {
  return IsBuiltIn(markerMapName) ? OfMap(markerMapName) : OfCustom(questionnaire, markerObjectName);
}

PlaceId PlaceId::FromStored(std::string_view text) {
  if (text.empty() || text.size() > kMaxLength) return PlaceId();
  return PlaceId(std::string(text));
}
