#pragma once
#include <optional>
#include <string>
#include <string_view>

// Bytes as the URL-safe base 64 of RFC 4648, section 5: letters, digits, "-" and "_", no
// padding, so the text needs no escaping anywhere in an address.
namespace Base64Url {

std::string Encode(std::string_view bytes);
// Nothing for a character outside the alphabet or a length no encoding has; "=" padding at
// the end is accepted.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64Url
