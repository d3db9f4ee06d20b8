#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/map/MapAsset.h"
#include "rules/map/WorldFrame.h"
#include "rules/vocabulary/Vocabulary.h"

struct QuestionMark;

// One place of a shared list: what a world's custom question document holds of it.
struct SharedPlace {
  std::string name;
  MarkerType kind = MarkerType::PLACE;  // PLACE, REGION or WATER
  MapPosition point;                    // world units of the map
  MarkerSize size = MarkerSize::L;
  int32_t level = 1;  // difficulty bits: 1 asks it in levels one and two, 2 in three and four

  bool operator==(const SharedPlace& o) const {
    return name == o.name && kind == o.kind && point.x == o.point.x && point.y == o.point.y &&
           size == o.size && level == o.level;
  }
};

// A teacher's list of places for one world, as it travels in a file or a link. The document:
//   {"format": "waar-ligt-het-lijst", "version": 1, "world": "friesland",
//    "title": "Groep 8 De Meerkoet",
//    "places": [{"name": "De Meerkoet", "kind": "place", "x": 12.5, "y": 101.25, "size": "M",
//                "level": 1}, ...]}
// kind is place, region or water; size XL, L, M, S or XS; level 0 to 3.
struct PlaceList {
  static constexpr std::string_view kFormat = "waar-ligt-het-lijst";
  static constexpr int32_t kVersion = 1;
  static constexpr size_t kMaxPlaces = 500;
  static constexpr size_t kMaxNameCharacters = 60;  // as edit mode's input field allows
  static constexpr size_t kMinNameCharacters = 2;   // as edit mode asks of a new place
  static constexpr size_t kMaxTitleCharacters = 60;
  // Room for kMaxPlaces of the longest names, indented (some 210 KB), and no more: a text
  // this long reads into a few megabytes at most, whatever it holds.
  static constexpr size_t kMaxDocumentBytes = 256 * 1024;

  QuestionName world = QuestionName::WAAR_PROVINCIES;
  std::string title;  // who made it or what it is for; may be empty
  std::vector<SharedPlace> places;

  bool operator==(const PlaceList&) const = default;
};

// The document text: indented for a file, compact for a link. Floats in their shortest exact
// form, so the points read back as they were.
std::string PlaceListText(const PlaceList& list, bool indented);

// What the player is about to open: "12 plaatsen voor Friesland van 'Groep 8 De Meerkoet'".
std::string PlaceListSummary(const PlaceList& list);

// Why a place cannot be in a list, as the end of a Dutch sentence about it ("ligt buiten de
// kaart", "heeft een naam van meer dan 60 tekens"); nothing when it may.
std::optional<std::string> PlaceFault(const SharedPlace& place, const Box2& bounds);
// Why a title cannot be; nothing when it may.
std::optional<std::string> TitleFault(std::string_view title);
// Blanks trimmed from both ends.
std::string TrimmedName(std::string_view name);

// The whole map a list's points must lie on: the map asset's canvas, which edit mode lets the
// player place markers on in every world. Empty when the asset has no canvas.
Box2 ListBounds(const MapAsset& asset);

// A list made from a world's custom questions: the player's own places, which the world's
// catalogue does not ask (catalogue places moved or resized in edit mode stay at home), the
// first record of a name only, in document order, at most kMaxPlaces. Places that could not
// be read back (a long name, a point off the map) stay out and are named in leftOut.
struct ListMaking {
  PlaceList list;
  std::vector<std::string> leftOut;  // one Dutch line per place that stays out
};
ListMaking MakePlaceList(QuestionName world, std::string title, const std::vector<QuestionMark>& records,
                         const std::vector<std::string>& catalogueNames, const Box2& bounds);
// The same from the store: the world's custom question document and its catalogue table.
ListMaking MakePlaceList(QuestionName world, std::string title, const Box2& bounds);

// The names a world asks of its own: its catalogue table's questions, as shown and as stored.
std::vector<std::string> CatalogueNames(QuestionName world);
