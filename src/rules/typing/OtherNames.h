#pragma once
#include <string_view>
#include <vector>

#include "rules/vocabulary/MapName.h"

// Well-known other names of the catalogue's places, which a typed answer may give instead of
// the catalogue's own: the official Frisian names ("Ljouwert", "Fryslân"), the short and the
// formal forms ("Den Bosch", "'s-Gravenhage", "Alphen"), older spellings ("Ierseke"). Kept by
// map name, so a mended catalogue spelling keeps them.
namespace OtherNames {

// Empty for a place without one.
const std::vector<std::string_view>& Of(MapName place);

// Every place that has other names, for checks.
std::vector<MapName> Places();

}  // namespace OtherNames
