#include "rules/exam/ExamResult.h"

#include "engine/core/DateText.h"
#include "engine/core/Text.h"

namespace {
// A damaged part of a record makes the whole record unreadable: JsonDocument then skips it and
// reports the document as read in part, so that its text is kept aside (StoredList).
void Damaged() { JsonDocument::RecordDamaged(); }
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

void to_json(JsonDocument::Json& j, const ExamMistake& m) {
  j = JsonDocument::Json::Object();
  j["place"] = m.place;
  j["given"] = m.given;
}

void from_json(const JsonDocument::Json& j, ExamMistake& m) {
  if (!JsonDocument::ReadMember(j, "place", m.place)) Damaged();
  const auto it = j.Find("given");
  if (it == j.end()) return;
  if (!it->isArray()) Damaged();
  for (const JsonDocument::Json& given : *it) {
    std::string text;
    if (!JsonDocument::TryGet(given, text)) Damaged();
    m.given.push_back(std::move(text));
  }
}

void to_json(JsonDocument::Json& j, const ExamResult& r) {
  j = JsonDocument::Json::Object();
  j["level"] = r.level;
  j["date"] = r.date;
  j["score"] = r.score;
  j["questions"] = r.questions;
  j["seconds"] = r.seconds;
  JsonDocument::Json& wrong = j["wrong"] = JsonDocument::Json::Array();
  for (const ExamMistake& m : r.wrong) wrong.PushBack(m);
}

void from_json(const JsonDocument::Json& j, ExamResult& r) {
  JsonDocument::ReadMember(j, "level", r.level);
  JsonDocument::ReadMember(j, "date", r.date);
  JsonDocument::ReadMember(j, "score", r.score);
  JsonDocument::ReadMember(j, "questions", r.questions);
  JsonDocument::ReadMember(j, "seconds", r.seconds);
  const auto it = j.Find("wrong");
  if (it == j.end()) return;
  if (!it->isArray()) Damaged();
  for (const JsonDocument::Json& entry : *it) {
    ExamMistake m;
    if (!JsonDocument::TryGet(entry, m)) Damaged();
    r.wrong.push_back(std::move(m));
  }
}
