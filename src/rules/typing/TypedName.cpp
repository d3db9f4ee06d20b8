#include "rules/typing/TypedName.h"

#include <vector>

#include "engine/core/Text.h"

namespace {

bool IsArticle(std::string_view word) {
  // Frisian "it" too: "It Hearrenfean".
  for (std::string_view article : {"de", "het", "'t", "t", "den", "'s", "s", "it"}) {
    if (word == article) return true;
  }
  return false;
}

bool IsKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Typographic apostrophes and accents as a plain apostrophe, as phones type them.
std::string PlainApostrophes(std::string_view text) {
  std::string out = Text::ReplaceAll(text, "\u2019", "'");
  for (std::string_view mark : {"\u2018", "`", "\u00B4"}) out = Text::ReplaceAll(out, mark, "'");
  return out;
}

std::string WithoutBrackets(std::string_view text) {
  std::string out;
  int depth = 0;
  for (const char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      out.push_back(c);
    }
  }
  return out;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    const bool apart = c == ' ' || c == '-' || c == '.' || c == '/' || c == '\t' || c == ',';
    if (apart) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

TypedName TypedName::Of(std::string_view name) {
  const std::string plain = Text::ToLower(Text::FoldAccents(PlainApostrophes(name)));
  // Dashes other than the hyphen, as a blank.
  std::string dashed = Text::ReplaceAll(Text::ReplaceAll(plain, "\u2013", " "), "\u2014", " ");
  std::vector<std::string> words = Words(WithoutBrackets(dashed));
  const bool article = words.size() > 1 && IsArticle(words.front());
  TypedName out;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i] == "st" ? std::string("sint") : words[i];
    for (const char c : word) {
      if (!IsKeyCharacter(c)) continue;
      out.fullKey.push_back(c);
      if (article && i == 0) continue;
      out.key.push_back(c);
      ++out.letters;
    }
  }
  out.key = Text::ReplaceAll(out.key, "ij", "y");
  out.fullKey = Text::ReplaceAll(out.fullKey, "ij", "y");
  return out;
}

bool TypedName::Matches(const TypedName& other) const { return key == other.key || fullKey == other.fullKey; }

bool TypedName::WithinOneSlipOf(const TypedName& other) const {
  return WithinOneSlip(key, other.key) || WithinOneSlip(fullKey, other.fullKey);
}

bool WithinOneSlip(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  size_t i = 0;
  while (i < b.size() && a[i] == b[i]) ++i;
  if (i == b.size()) return true;  // equal, or one letter more at the end
  if (a.size() != b.size()) return a.substr(i + 1) == b.substr(i);
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}
