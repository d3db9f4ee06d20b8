#include "rules/share/PlaceListLink.h"

#include <algorithm>

#include "rules/share/Base64Url.h"
#include "rules/share/Deflate.h"

namespace PlaceListLink {
namespace {
constexpr std::string_view kKey = kFragmentStart.substr(1);

// The encoded text of the list, without the key; nothing when there is no key.
std::optional<std::string_view> Payload(std::string_view text) {
  const size_t hash = text.find('#');
  if (hash != std::string_view::npos) text.remove_prefix(hash + 1);
  // In a fragment of several parts ("#a=1&lijst=..."), the list's own.
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find('&', at), text.size());
    const std::string_view part = text.substr(at, end - at);
    if (part.substr(0, kKey.size()) == kKey) return part.substr(kKey.size());
    at = end + 1;
  }
  return std::nullopt;
}

ListReading Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }
}  // namespace

std::string Fragment(const PlaceList& list) {
  return std::string(kFragmentStart) + Base64Url::Encode(Deflate::Compress(PlaceListText(list, false)));
}

std::string Link(std::string_view pageAddress, const PlaceList& list) {
  const size_t hash = pageAddress.find('#');
  return std::string(pageAddress.substr(0, hash)) + Fragment(list);
}

bool HasList(std::string_view linkOrFragment) { return Payload(linkOrFragment).has_value(); }

ListReading Read(std::string_view linkOrFragment, const Box2& bounds,
                 std::optional<QuestionName> expectedWorld) {
  if (linkOrFragment.size() > kMaxLinkCharacters) return Refuse("De link is te lang voor een lijst.");
  std::optional<std::string_view> payload = Payload(linkOrFragment);
  // The encoded text alone, as it may be pasted.
  if (!payload && linkOrFragment.find_first_of("#=&/:") == std::string_view::npos) payload = linkOrFragment;
  if (!payload) return Refuse("In deze link staat geen lijst.");
  if (payload->empty()) return Refuse("De link is niet compleet: de lijst ontbreekt.");
  const std::optional<std::string> stream = Base64Url::Decode(*payload);
  if (!stream) return Refuse("De link is beschadigd: er staan tekens in die er niet in horen.");
  Deflate::Failure failure = Deflate::Failure::None;
  const std::optional<std::string> document =
      Deflate::Decompress(*stream, PlaceList::kMaxDocumentBytes, &failure);
  if (!document) {
    switch (failure) {
      case Deflate::Failure::Truncated:
        return Refuse("De link is niet compleet: kopieer hem opnieuw, helemaal.");
      case Deflate::Failure::TooLarge:
        return Refuse("De lijst in de link is te groot.");
      default:
        return Refuse("De link is beschadigd.");
    }
  }
  return ReadPlaceList(*document, bounds, expectedWorld);
}

}  // namespace PlaceListLink
