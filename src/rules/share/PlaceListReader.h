#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rules/map/WorldFrame.h"
#include "rules/share/PlaceList.h"

// A list document read with every check a file or link from outside needs. A document that
// fails one is refused whole, with a Dutch reason that names what is wrong.
struct ListReading {
  std::optional<PlaceList> list;
  std::string reason;  // empty when the list was read

  explicit operator bool() const { return list.has_value(); }
};

// `bounds`: where the points may lie (ListBounds of the map asset). `expectedWorld`: the world
// the player opens the list in, when it must be that one. Names and the title are trimmed of
// blanks; members the document format does not know are passed over.
ListReading ReadPlaceList(std::string_view text, const Box2& bounds,
                          std::optional<QuestionName> expectedWorld = std::nullopt);
