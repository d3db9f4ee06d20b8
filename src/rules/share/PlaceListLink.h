#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rules/share/PlaceListReader.h"

// A list in the fragment of a link, "#lijst=" and the compact document as a zlib stream in
// URL-safe base 64: the page is static and the fragment never reaches a server. The desktop
// and the browser make and read it with the same code.
namespace PlaceListLink {

constexpr std::string_view kFragmentStart = "#lijst=";
// A longer link is refused before anything is decoded; a list of kMaxPlaces long names takes
// well under half of it.
constexpr size_t kMaxLinkCharacters = 256 * 1024;

// "#lijst=eJyrVkrLz...".
std::string Fragment(const PlaceList& list);
// The page's address with the list's fragment in place of any fragment it had.
std::string Link(std::string_view pageAddress, const PlaceList& list);
// Whether the address or fragment carries a list at all (the page opens with one).
bool HasList(std::string_view linkOrFragment);

// The list of a whole link, a fragment ("#lijst=..." or "lijst=...") or the encoded text alone,
// with every check of ReadPlaceList; a damaged, cut or foreign link is refused with a reason.
// Decoding holds at most PlaceList::kMaxDocumentBytes, whatever the link says.
ListReading Read(std::string_view linkOrFragment, const Box2& bounds,
                 std::optional<QuestionName> expectedWorld = std::nullopt);

}  // namespace PlaceListLink
