#include "rules/level/HighscoreItem.h"

#include "engine/core/DateText.h"
#include "engine/core/EnumText.h"

HighscoreItem::HighscoreItem(int32_t score, int32_t world, QuestionName questionnaire)
    : s(score), p("player"), w(world), q(ToString(questionnaire)), d(DateText::ToStamp(Clock::Now())) {}

std::string HighscoreItem::ScoreToString() const { return std::to_string(s); }

bool HighscoreItem::Equals(QuestionName questionnaire) const { return q == ToString(questionnaire); }

void HighscoreItem::UpdateHighScoreAndData(int32_t score) {
  s = score;
  d = DateText::ToStamp(Clock::Now());
}

std::optional<QuestionName> HighscoreItem::GetQuestionName() const {
  QuestionName name{};
  if (!TryParseEnum(q, name)) return std::nullopt;
  return name;
}

DateTime HighscoreItem::GetDate() const {
  DateTime at;
  return DateText::TryParseStamp(d, at) ? at : Clock::Now();
}

std::string HighscoreItem::GetShortDateToString() const { return DateText::ToShortDutch(GetDate()); }

void to_json(JsonDocument::Json& j, const HighscoreItem& item) {
  j = JsonDocument::Json::Object();
  j["s"] = item.s;
  j["p"] = item.p;
  j["w"] = item.w;
  j["q"] = item.q;
  j["d"] = item.d;
}

void from_json(const JsonDocument::Json& j, HighscoreItem& item) {
  JsonDocument::ReadMember(j, "s", item.s);
  JsonDocument::ReadMember(j, "p", item.p);
  JsonDocument::ReadMember(j, "w", item.w);
  JsonDocument::ReadMember(j, "q", item.q);
  JsonDocument::ReadMember(j, "d", item.d);
}
