#include "rules/exam/ExamResult.h"

#include <stdexcept>

#include "engine/core/DateText.h"
#include "engine/core/Text.h"

namespace {
// A damaged part of a record makes the whole record unreadable: JsonHelper then skips it and
// reports the document as read in part, so that its text is kept aside (StoredList).
[[noreturn]] void Damaged(const char* what) { throw std::invalid_argument(what); }
}  // namespace

bool ExamResult::IsComplete() const {
  const std::vector<std::string> parts = Text::Split(level, ',');
  int32_t world = 0, number = 0;
  DateTime at;
  return parts.size() == 2 && Text::TryParseInt(parts[0], world) && Text::TryParseInt(parts[1], number) &&
         DateText::TryParseStamp(date, at);
}

DateTime ExamResult::GetDate() const {
  DateTime at;
  return DateText::TryParseStamp(date, at) ? at : DateTime{};
}

void to_json(JsonHelper::Json& j, const ExamMistake& m) {
  j = JsonHelper::Json::object();
  j["place"] = m.place;
  j["given"] = m.given;
}

void from_json(const JsonHelper::Json& j, ExamMistake& m) {
  if (!JsonHelper::ReadMember(j, "place", m.place)) Damaged("place");
  const auto it = j.find("given");
  if (it == j.end()) return;
  if (!it->is_array()) Damaged("given");
  for (const JsonHelper::Json& given : *it) {
    std::string text;
    if (!JsonHelper::TryGet(given, text)) Damaged("given");
    m.given.push_back(std::move(text));
  }
}

void to_json(JsonHelper::Json& j, const ExamResult& r) {
  j = JsonHelper::Json::object();
  j["level"] = r.level;
  j["date"] = r.date;
  j["score"] = r.score;
  j["questions"] = r.questions;
  j["seconds"] = r.seconds;
  JsonHelper::Json& wrong = j["wrong"] = JsonHelper::Json::array();
  for (const ExamMistake& m : r.wrong) wrong.push_back(m);
}

void from_json(const JsonHelper::Json& j, ExamResult& r) {
  JsonHelper::ReadMember(j, "level", r.level);
  JsonHelper::ReadMember(j, "date", r.date);
  JsonHelper::ReadMember(j, "score", r.score);
  JsonHelper::ReadMember(j, "questions", r.questions);
  JsonHelper::ReadMember(j, "seconds", r.seconds);
  const auto it = j.find("wrong");
  if (it == j.end()) return;
  if (!it->is_array()) Damaged("wrong");
  for (const JsonHelper::Json& entry : *it) {
    ExamMistake m;
    if (!JsonHelper::TryGet(entry, m)) Damaged("wrong");
    r.wrong.push_back(std::move(m));
  }
}
