#pragma once
#include <map>
#include <string>
#include <string_view>

// What a rendered text is kept under by the backends' text caches: the text, its pixel size
// and its weight.
struct TextCacheKey {
  std::string text;
  int size;
  bool bold;
};
// The same key without owning the text, so that looking up a text drawn every frame copies
// no string.
struct TextCacheKeyView {
  std::string_view text;
  int size;
  bool bold;
};
struct TextCacheKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    if (a.size != b.size) return a.size < b.size;
    if (a.bold != b.bold) return a.bold < b.bold;
    return std::string_view(a.text) < std::string_view(b.text);
  }
};

template <class Entry>
using TextCacheMap = std::map<TextCacheKey, Entry, TextCacheKeyLess>;

// The entry for a text, made empty the first time it is asked for.
template <class Entry>
Entry& FindOrAddText(TextCacheMap<Entry>& map, std::string_view text, int size, bool bold) {
  auto it = map.find(TextCacheKeyView{text, size, bold});
  if (it == map.end()) it = map.emplace(TextCacheKey{std::string(text), size, bold}, Entry{}).first;
  return it->second;
}
