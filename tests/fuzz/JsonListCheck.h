#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzCheck.h"
#include "rules/documents/JsonDocument.h"

// One list document of any text: what is read writes as a document that reads back whole to
// the same records, and writing those gives the same text.
template <class T>
void CheckListDocument(const std::string& text, bool prettyPrint) {
  const std::vector<T> read = JsonDocument::FromJson<T>(text);
  const std::string written = JsonDocument::ToJson(read, prettyPrint);
  JsonDocument::Reading reading = JsonDocument::Reading::Unreadable;
  const std::vector<T> back = JsonDocument::FromJson<T>(written, &reading);
  FUZZ_CHECK(reading == JsonDocument::Reading::Whole);
  FUZZ_CHECK(back.size() == read.size());
  FUZZ_CHECK(JsonDocument::ToJson(back, prettyPrint) == written);
  FUZZ_CHECK(written.find("null") == std::string::npos || text.find("null") != std::string::npos);
  if constexpr (std::is_same_v<T, int32_t> || requires(const T& a) { a == a; }) FUZZ_CHECK(back == read);
}
