#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The form in which a typed name and a place's name are compared, forgiving what Dutch
// spelling lets vary: letter case, accents, hyphens, blanks, apostrophes and dots, "ij" for
// "y", a leading article ("de", "het", "'t", "den", "'s"), "St." for "Sint", and a part in
// brackets ("Stadskanaal (plaats)"). "'s-Hertogenbosch" and "Hertogenbosch" both give
// "hertogenbosch"; "IJsselmeer" and "Ysselmeer" give "ysselmeer". The Frisian article "it"
// counts as one as well.
// A leading article may be typed or left out, and is compared either way: "Den Haag",
// "Haag" and "DenHaag" are one name.
struct TypedName {
  std::string key;      // ASCII letters and digits only, without a leading article
  std::string fullKey;  // the same with the article; equal to key when there is none
  size_t letters = 0;   // letters and digits of the name as written, the article aside

  static TypedName Of(std::string_view name);
  // The same name, article or not.
  bool Matches(const TypedName& other) const;
  // One slip apart (WithinOneSlip), article or not.
  bool WithinOneSlipOf(const TypedName& other) const;
};

// Whether one slip turns one key into the other: a letter more, less, changed, or two
// neighbours swapped. Equal keys count too.
bool WithinOneSlip(std::string_view a, std::string_view b);
