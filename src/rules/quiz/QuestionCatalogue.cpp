#include "rules/quiz/QuestionCatalogue.h"

#include <optional>
#include <unordered_map>

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "rules/quiz/CatalogueText.inc"

namespace {
using Table = QuestionCatalogue::Table;

// In the order of Table.
constexpr std::array<std::string_view, QuestionCatalogue::kTableCount> kTableNames = {
    "WaarProvincies",         "WaarHoofdstadProvincie",   "WaarGroteStedenNederland",
    "WaarFrieslandSteden",    "WaarGroningenSteden",      "WaarDrentheSteden",
    "WaarOverijsselPlaatsen", "WaarFlevolandPlaatsen",    "WaarUtrechtPlaatsen",
    "WaarGelderlandPlaatsen", "WaarNoordHollandPlaatsen", "WaarZuidHollandlandPlaatsen",
    "WaarZeelandPlaatsen",    "WaarNoordBrabantPlaatsen", "WaarLimburgPlaatsen",
    "WaarWaterenNederland"};

// Exact upper-case names; derived names are upper case already.
const std::unordered_map<std::string_view, MapName>& MapNamesByText() {
  static const auto byText = [] {
    std::unordered_map<std::string_view, MapName> map;
    const auto& names = EnumNames<MapName>::names;
    for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<MapName>(i));
    return map;
  }();
  return byText;
}

std::optional<MapName> ExactMapName(std::string_view text) {
  const auto& byText = MapNamesByText();
  const auto it = byText.find(text);
  if (it == byText.end()) return std::nullopt;
  return it->second;
}

template <typename E>
std::optional<E> ExactEnum(std::string_view text) {
  const auto& names = EnumNames<E>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One word of a row: a quoted text (quotes dropped), a key="..." or was="..."@MAP
// attribute (the attribute's name in `attribute`, its text in `text`, the part after @ in
// `suffix`), or a plain word.
struct Word {
  std::string attribute;
  std::string text;
  std::string suffix;
  bool quoted = false;
};

// False when a quote is left open.
bool SplitWords(std::string_view line, std::vector<Word>& words) {
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) return true;
    Word word;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '"') ++i;
    if (i < line.size() && line[i] == '"') {
      word.attribute = std::string(line.substr(start, i - start));
      if (!word.attribute.empty()) {
        if (word.attribute.back() != '=') return false;
        word.attribute.pop_back();
      }
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      word.text = std::string(line.substr(i + 1, close - i - 1));
      word.quoted = true;
      i = close + 1;
      if (i < line.size() && line[i] == '@') {
        const size_t from = ++i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        word.suffix = std::string(line.substr(from, i - from));
      }
    } else {
      word.text = std::string(line.substr(start, i - start));
    }
    words.push_back(std::move(word));
  }
}

class Reader {
 public:
  QuestionCatalogue::Contents Read(std::string_view text) {
    int lineNumber = 0;
    for (const std::string& raw : Text::Split(text, '\n')) {
      ++lineNumber;
      std::string_view line = raw;
      while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
      while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
      if (line.empty() || line.front() == '#') continue;
      line_ = lineNumber;
      if (line.front() == '"') {
        ReadRow(line);
      } else {
        ReadHeader(line);
      }
    }
    for (size_t t = 0; t < kTableNames.size(); ++t) {
      if (!seen_[t]) Fault(Text::Format("no table {0}", kTableNames[t]));
    }
    return std::move(contents_);
  }

 private:
  void Fault(const std::string& what) {
    contents_.errors.push_back(Text::Format("catalogue line {0}: {1}", line_, what));
  }

  void ReadHeader(std::string_view line) {
    std::vector<Word> words;
    if (!SplitWords(line, words) || words.size() != 3) {
      Fault("a table line is \"Table QUESTIONNAIRE TYPE\"");
      table_ = -1;
      return;
    }
    table_ = -1;
    for (size_t t = 0; t < kTableNames.size(); ++t) {
      if (kTableNames[t] == words[0].text) table_ = static_cast<int>(t);
    }
    const auto type = ExactEnum<PhraseType>(words[2].text);
    if (table_ < 0 || seen_[static_cast<size_t>(table_)] || !ExactEnum<QuestionName>(words[1].text) ||
        !type) {
      Fault(Text::Format("unknown or repeated table \"{0}\"", std::string(line)));
      table_ = -1;
      return;
    }
    seen_[static_cast<size_t>(table_)] = true;
    tableType_ = *type;
  }

  void ReadRow(std::string_view line) {
    if (table_ < 0) {
      Fault("a question outside a table");
      return;
    }
    std::vector<Word> words;
    int32_t difficulty = -1;
    if (!SplitWords(line, words) || words.size() < 2 || !words[0].quoted || !words[0].attribute.empty() ||
        words[1].quoted || !Text::TryParseInt(words[1].text, difficulty) || difficulty < 0 ||
        difficulty > 3) {
      Fault("a question is \"Name\" and a difficulty 0 to 3");
      return;
    }
    const std::string& name = words[0].text;
    PhraseType type = tableType_;
    QuestionAlignment align = QuestionAlignment::LOWLEFT;
    std::optional<MapName> map;
    std::string storedName = name;
    std::vector<std::pair<std::string, std::string>> was;  // old name, old answer
    for (size_t i = 2; i < words.size(); ++i) {
      const Word& w = words[i];
      if (w.quoted && w.attribute == "key" && w.suffix.empty()) {
        storedName = w.text;
      } else if (w.quoted && w.attribute == "was") {
        was.emplace_back(w.text, w.suffix);
      } else if (!w.quoted && w.text.size() > 1 && w.text.front() == '=') {
        map = ExactMapName(std::string_view(w.text).substr(1));
        if (!map) return Fault(Text::Format("\"{0}\" answers no MapName {1}", name, w.text));
      } else if (const auto t = w.quoted ? std::nullopt : ExactEnum<PhraseType>(w.text)) {
        type = *t;
      } else if (const auto a = w.quoted ? std::nullopt : ExactEnum<QuestionAlignment>(w.text)) {
        align = *a;
      } else {
        return Fault(
            Text::Format("\"{0}\": unknown word {1}", name, w.attribute.empty() ? w.text : w.attribute));
      }
    }
    if (!map) {
      map = ExactMapName(QuestionCatalogue::DerivedMapNameText(name));
      if (!map) {
        return Fault(
            Text::Format("\"{0}\" names no place ({1})", name, QuestionCatalogue::DerivedMapNameText(name)));
      }
    }
    const auto t = static_cast<size_t>(table_);
    for (const auto& [oldName, oldMap] : was) {
      QuestionCatalogue::Rename rename{oldName, *map, storedName, *map};
      if (!oldMap.empty()) {
        const auto from = ExactMapName(oldMap);
        if (!from) return Fault(Text::Format("\"{0}\" was answered by no MapName {1}", name, oldMap));
        rename.fromMap = *from;
      }
      contents_.renames[t].push_back(std::move(rename));
    }
    auto question = std::make_shared<Question>(difficulty, name, type, *map, align);
    question->storedName = storedName;
    contents_.tables[t].push_back(std::move(question));
  }

  QuestionCatalogue::Contents contents_;
  std::array<bool, QuestionCatalogue::kTableCount> seen_{};
  int table_ = -1;
  PhraseType tableType_ = PhraseType::PLAATS;
  int line_ = 0;
};

const QuestionCatalogue::Contents& Instance() {
  static const QuestionCatalogue::Contents contents = [] {
    QuestionCatalogue::Contents read = QuestionCatalogue::Read(kCatalogueText);
    for (const std::string& error : read.errors) Log::Error(error);
    return read;
  }();
  return contents;
}
}  // namespace

QuestionCatalogue::Contents QuestionCatalogue::Read(std::string_view text) { return Reader().Read(text); }

const std::vector<QuestionPtr>& QuestionCatalogue::Get(Table table) {
  return Instance().tables.at(static_cast<size_t>(table));
}

const std::vector<QuestionCatalogue::Rename>& QuestionCatalogue::Renames(Table table) {
  return Instance().renames.at(static_cast<size_t>(table));
}

std::string_view QuestionCatalogue::TableName(Table table) {
  return kTableNames.at(static_cast<size_t>(table));
}

const std::vector<std::string>& QuestionCatalogue::DataErrors() { return Instance().errors; }

std::string QuestionCatalogue::DerivedMapNameText(std::string_view name) {
  std::string text;
  text.reserve(name.size());
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') {
      text += static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      text += c;
    }
  }
  return text;
}

MapName QuestionCatalogue::DefaultMapName(std::string_view name) {
  return ExactMapName(DerivedMapNameText(name)).value_or(MapName::UNDEFINED);
}
