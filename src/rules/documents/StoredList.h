#pragma once
#include <string>
#include <vector>

#include "rules/documents/JsonDocument.h"

// List documents read from the file-backed store so that writing a list back loses nothing:
// a text that does not read whole is first copied under key + ".unreadable" (then
// ".unreadable.1", ".unreadable.2"; the newest three, never two of the same text) and
// reported once. The copy reaches the file with the list, in the same flush.
namespace StoredList {

constexpr size_t kMaxCopies = 3;

// Copies `text` beside `key` unless a copy of it is there already.
void KeepDamaged(const std::string& key, const std::string& text);
// The key of copy `index` (0 the oldest).
std::string CopyKey(const std::string& key, size_t index);

// The records of `text`, stored under `key`; an absent document is the caller's to tell.
template <class T>
std::vector<T> Read(const std::string& key, const std::string& text) {
  JsonDocument::Reading reading = JsonDocument::Reading::Whole;
  std::vector<T> items = JsonDocument::FromJson<T>(text, &reading);
  if (reading != JsonDocument::Reading::Whole) KeepDamaged(key, text);
  return items;
}

}  // namespace StoredList
