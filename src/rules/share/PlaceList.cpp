#include "rules/share/PlaceList.h"

#include <cmath>

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/CountedText.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/share/ListText.h"
#include "rules/share/ListWorld.h"

std::string PlaceListText(const PlaceList& list, bool indented) {
  using Json = JsonDocument::Json;
  Json document = Json::Object();
  document["format"] = PlaceList::kFormat;
  document["version"] = PlaceList::kVersion;
  document["world"] = ListWorld::Key(list.world);
  document["title"] = list.title;
  Json& places = document["places"] = Json::Array();
  for (const SharedPlace& place : list.places) {
    Json entry = Json::Object();
    entry["name"] = place.name;
    entry["kind"] = ListText::KindName(place.kind);
    entry["x"] = place.point.x;
    entry["y"] = place.point.y;
    entry["size"] = ToString(place.size);
    entry["level"] = place.level;
    places.PushBack(std::move(entry));
  }
  return JsonDocument::Dump(document, indented);
}

std::string PlaceListSummary(const PlaceList& list) {
  std::string text = CountedText::Count(static_cast<int64_t>(list.places.size()), "plaats", "plaatsen") +
                     " voor " + ListWorld::DisplayName(list.world);
  if (!list.title.empty()) text += " van '" + list.title + "'";
  return text;
}

std::string TrimmedName(std::string_view name) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!name.empty() && blank(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank(name.back())) name.remove_suffix(1);
  return std::string(name);
}

std::optional<std::string> TitleFault(std::string_view title) {
  if (Text::CharacterCount(title) > PlaceList::kMaxTitleCharacters)
    return Text::Format("De titel van de lijst is langer dan {0} tekens.", PlaceList::kMaxTitleCharacters);
  if (!ListText::IsCleanText(title))
    return std::string("De titel van de lijst bevat tekens die niet in een titel horen.");
  return std::nullopt;
}

std::optional<std::string> PlaceFault(const SharedPlace& place, const Box2& bounds) {
  if (const auto fault = ListText::NameFault(place.name)) return fault;
  if (place.kind != MarkerType::PLACE && place.kind != MarkerType::REGION && place.kind != MarkerType::WATER)
    return std::string("is geen plaats, regio of water");
  if (static_cast<int32_t>(place.size) < 0 || static_cast<int32_t>(place.size) > 4)
    return std::string("heeft een grootte die het spel niet kent");
  if (place.level < 0 || place.level > 3) return std::string("heeft een level dat het spel niet kent");
  if (bounds.empty()) return std::string("kan niet op de kaart worden gezet: de kaart is niet geladen");
  if (!std::isfinite(place.point.x) || !std::isfinite(place.point.y) || !bounds.Contains(place.point))
    return std::string("ligt buiten de kaart");
  return std::nullopt;
}

Box2 ListBounds(const MapAsset& asset) {
  if (!(asset.canvasWidth > 0 && asset.canvasHeight > 0)) return {};
  return {-asset.canvasWidth / 2, -asset.canvasHeight / 2, asset.canvasWidth / 2, asset.canvasHeight / 2};
}

std::vector<std::string> CatalogueNames(QuestionName world) {
  std::vector<std::string> names;
  for (const QuestionPtr& question : Questionnaire::GetQuestionList(world)) {
    names.push_back(question->name);
    // Edit mode records a moved built-in place under its stored name.
    if (question->storedName != question->name) names.push_back(question->storedName);
  }
  return names;
}

ListMaking MakePlaceList(QuestionName world, std::string title, const std::vector<QuestionMark>& records,
                         const std::vector<std::string>& catalogueNames, const Box2& bounds) {
  ListMaking making;
  making.list.world = world;
  making.list.title = std::move(title);
  std::vector<std::string> seen = catalogueNames;
  for (const QuestionMark& record : records) {
    SharedPlace place;
    place.name = TrimmedName(record.name);
    bool known = false;
    for (const std::string& name : seen)
      known = known || Text::EqualsIgnoreCase(TrimmedName(name), place.name);
    if (known) continue;
    seen.push_back(place.name);
    place.kind = record.type;
    place.point = {record.pos.x, record.pos.y};
    place.size = record.size;
    place.level = record.level & 3;
    if (const auto fault = PlaceFault(place, bounds)) {
      making.leftOut.push_back(ListText::Subject(place.name) + " " + *fault + ".");
    } else if (making.list.places.size() >= PlaceList::kMaxPlaces) {
      making.leftOut.push_back(
          ListText::Subject(place.name) +
          Text::Format(" past niet meer: een lijst heeft hoogstens {0} plaatsen.", PlaceList::kMaxPlaces));
    } else {
      making.list.places.push_back(std::move(place));
    }
  }
  return making;
}

ListMaking MakePlaceList(QuestionName world, std::string title, const Box2& bounds) {
  // A document written before a place was renamed names it as it was then.
  Questionnaire::MoveRenamedQuestions(world);
  return MakePlaceList(world, std::move(title),
                       JsonFile::ReadList<QuestionMark>(Questionnaire::GetQuestionsFileName(world)),
                       CatalogueNames(world), bounds);
}
