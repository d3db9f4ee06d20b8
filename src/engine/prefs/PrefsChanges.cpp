#include "engine/prefs/PrefsChanges.h"

PrefsChanges PrefsChanges::Between(const PrefsTable& before, const PrefsTable& after) {
  PrefsChanges changes;
  for (const auto& [key, value] : after) {
    const auto it = before.find(key);
    if (it == before.end() || it->second != value) changes.set.emplace(key, value);
  }
  for (const auto& entry : before) {
    if (after.find(entry.first) == after.end()) changes.removed.push_back(entry.first);
  }
  return changes;
}

void PrefsChanges::ApplyTo(PrefsTable& table) const {
  for (const std::string& key : removed) table.erase(key);
  for (const auto& [key, value] : set) table.insert_or_assign(key, value);
}

std::string PrefsChanges::Encode() const {
  PrefsTable marked;
  for (const auto& [key, value] : set) marked.emplace("+" + key, value);
  for (const std::string& key : removed) marked.emplace("-" + key, PrefsValue(true));
  return PrefsText::Encode(marked);
}

PrefsChanges PrefsChanges::Decode(std::string_view text) {
  PrefsChanges changes;
  for (auto& [key, value] : PrefsText::Decode(text).table) {
    if (key.size() < 2) continue;
    if (key[0] == '+') changes.set.emplace(key.substr(1), std::move(value));
    if (key[0] == '-') changes.removed.push_back(key.substr(1));
  }
  return changes;
}
