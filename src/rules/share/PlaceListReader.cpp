#include "rules/share/PlaceListReader.h"

#include <cmath>

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/documents/JsonView.h"
#include "rules/share/ListText.h"
#include "rules/share/ListWorld.h"

namespace {

ListReading Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

// A number the field can hold, or nothing.
std::optional<float> Coordinate(const JsonView* value) {
  if (!value || !value->isNumber()) return std::nullopt;
  const double v = value->number();
  // Far beyond any map, and beyond what a float holds, alike.
  if (!std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<int64_t> WholeNumber(const JsonView* value) {
  if (!value || !value->isNumberInteger()) return std::nullopt;
  return value->integer();
}

std::string PlaceLabel(size_t number, std::string_view name) {
  std::string label = "Plaats " + std::to_string(number);
  if (!ListText::NameFault(name)) label += " (" + std::string(name) + ")";
  return label;
}

// One entry of "places"; its fault as a whole sentence.
std::optional<std::string> ReadPlace(const JsonView& entry, size_t number, const Box2& bounds,
                                     SharedPlace& out) {
  const std::string label = "Plaats " + std::to_string(number);
  if (!entry.isObject()) return label + " is geen plaats met een naam en een punt.";
  const JsonView* name = entry.Find("name");
  if (!name || !name->isString()) return label + " heeft geen naam.";
  out.name = TrimmedName(name->text());
  if (const auto fault = ListText::NameFault(out.name)) return label + " " + *fault + ".";
  const std::string named = PlaceLabel(number, out.name);

  const JsonView* kind = entry.Find("kind");
  const std::optional<MarkerType> type =
      kind && kind->isString() ? ListText::KindOf(kind->text()) : std::nullopt;
  if (!type) return named + " is geen plaats, regio of water.";
  out.kind = *type;

  const JsonView* px = entry.Find("x");
  const JsonView* py = entry.Find("y");
  if (!px || !py || !px->isNumber() || !py->isNumber()) return named + " heeft geen punt op de kaart.";
  const std::optional<float> x = Coordinate(px);
  const std::optional<float> y = Coordinate(py);
  if (!x || !y) return named + " ligt buiten de kaart.";
  out.point = {*x, *y};

  const JsonView* size = entry.Find("size");
  out.size = MarkerSize::L;
  if (size && (!size->isString() || !TryParseEnum(size->text(), out.size)))
    return named + " heeft een grootte die het spel niet kent.";

  const JsonView* level = entry.Find("level");
  if (level) {
    const std::optional<int64_t> bits = WholeNumber(level);
    if (!bits || *bits < 0 || *bits > 3) return named + " heeft een level dat het spel niet kent.";
    out.level = static_cast<int32_t>(*bits);
  }
  if (const auto fault = PlaceFault(out, bounds)) return named + " " + *fault + ".";
  return std::nullopt;
}

// Text that starts like a list document but does not parse was cut short or damaged on the way.
bool LooksLikeAList(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && text[start] == '{' &&
         text.find(PlaceList::kFormat) != std::string_view::npos;
}

}  // namespace

ListReading ReadPlaceList(std::string_view text, const Box2& bounds,
                          std::optional<QuestionName> expectedWorld) {
  if (text.size() > PlaceList::kMaxDocumentBytes)
    return Refuse(
        Text::Format("Het bestand is te groot voor een lijst ({0} KB; een lijst is hoogstens {1} KB).",
                     (text.size() + 1023) / 1024, PlaceList::kMaxDocumentBytes / 1024));
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return Refuse("Het bestand is leeg.");
  const std::optional<JsonView> document = JsonView::Parse(text);
  if (!document) {
    if (LooksLikeAList(text))
      return Refuse("De lijst is niet compleet: het bestand is afgebroken of beschadigd.");
    return Refuse("Dit is geen lijst met plaatsen voor dit spel.");
  }
  const JsonView* format = document->isObject() ? document->Find("format") : nullptr;
  if (!format || !format->isString() || format->text() != PlaceList::kFormat)
    return Refuse("Dit is geen lijst met plaatsen voor dit spel.");

  const std::optional<int64_t> version = WholeNumber(document->Find("version"));
  if (!version) return Refuse("De lijst zegt niet van welke versie hij is.");
  if (*version > PlaceList::kVersion)
    return Refuse(
        Text::Format("De lijst is gemaakt met een nieuwere versie van het spel (lijstversie {0}); werk het "
                     "spel bij om hem te "
                     "openen.",
                     *version));
  if (*version < PlaceList::kVersion)
    return Refuse(Text::Format("De lijst heeft een onbekende versie ({0}).", *version));

  PlaceList list;
  const JsonView* world = document->Find("world");
  if (!world || !world->isString()) return Refuse("De lijst zegt niet voor welke wereld hij is.");
  const std::optional<QuestionName> named = ListWorld::FromKey(world->text());
  if (!named) {
    const std::string key(world->text());
    if (ListText::IsCleanText(key) && Text::CharacterCount(key) <= 40)
      return Refuse("De lijst is voor een wereld die dit spel niet heeft ('" + key + "').");
    return Refuse("De lijst is voor een wereld die dit spel niet heeft.");
  }
  list.world = *named;
  if (expectedWorld && *expectedWorld != list.world)
    return Refuse("Deze lijst is voor " + ListWorld::DisplayName(list.world) + ", niet voor " +
                  ListWorld::DisplayName(*expectedWorld) + ".");

  if (const JsonView* title = document->Find("title")) {
    if (!title->isString()) return Refuse("De titel van de lijst is geen tekst.");
    list.title = TrimmedName(title->text());
    if (const auto fault = TitleFault(list.title)) return Refuse(*fault);
  }

  const JsonView* places = document->Find("places");
  if (!places || !places->isArray()) return Refuse("Er staan geen plaatsen in de lijst.");
  if (places->size() == 0) return Refuse("De lijst is leeg: er staan geen plaatsen in.");
  if (places->size() > PlaceList::kMaxPlaces)
    return Refuse(Text::Format("De lijst heeft {0} plaatsen; er passen er hoogstens {1} in een lijst.",
                               places->size(), PlaceList::kMaxPlaces));
  list.places.reserve(places->size());
  for (size_t i = 0; i < places->size(); ++i) {
    SharedPlace place;
    if (const auto fault = ReadPlace((*places)[i], i + 1, bounds, place)) return Refuse(*fault);
    for (const SharedPlace& earlier : list.places) {
      if (Text::EqualsIgnoreCase(earlier.name, place.name))
        return Refuse("De naam " + place.name + " staat twee keer in de lijst.");
    }
    list.places.push_back(std::move(place));
  }
  return {std::move(list), {}};
}
