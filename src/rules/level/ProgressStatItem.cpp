#include "rules/level/ProgressStatItem.h"

#include <algorithm>

#include "engine/core/DateText.h"
#include "engine/core/Md5.h"
#include "engine/core/Text.h"

ProgressStatItem::ProgressStatItem(int32_t number, int32_t total, int32_t answers, int32_t correct,
                                   float seconds)
    : n(number), d(DateText::ToStamp(Clock::Now())), l(total), a(answers), c(correct), t(seconds) {
  s = CalcScore();
}

int32_t ProgressStatItem::CalcScore() const {
  // Float arithmetic throughout, as the stored scores were computed; l = 0 makes the pace
  // infinite (speed factor 0), or NaN with t = 0 (factor 1).
  const float base = static_cast<float>(std::min(c, 25));
  const float pace = t / static_cast<float>(l);
  const float speedFactor = pace > kExpectedTimeToComplete ? kExpectedTimeToComplete / pace : 1.0f;
  const float accuracyFactor = a > c ? static_cast<float>(c) / static_cast<float>(a) : 1.0f;
  const float total = speedFactor * base + static_cast<float>(c) + accuracyFactor * base;
  return static_cast<int32_t>(Text::RoundHalfEven(total));
}

DateTime ProgressStatItem::GetDate() const {
  DateTime at;
  return DateText::TryParseStamp(d, at) ? at : Clock::Now();
}

std::string ProgressStatItem::GetShortDateToString() const { return DateText::ToShortDutch(GetDate()); }

std::string ProgressStatItem::MD5Hash() const {
  return Md5Sum(Text::Format("{0};{1};{2};{3}", s, l, c, GetShortDateToString()));
}

std::string ProgressStatItem::Md5Sum(const std::string& strToEncrypt) { return Md5::HexDigest(strToEncrypt); }

bool ProgressStatItem::IsSame(const ProgressStatItem& item) const { return MD5Hash() == item.MD5Hash(); }

std::string ProgressStatItem::ToString() const {
  return Text::Format("{0}, scored {1}, with {2} answered, correct:{3}, dated:{4}", n, s, l, c,
                      GetShortDateToString());
}

void to_json(JsonDocument::Json& j, const ProgressStatItem& item) {
  j = JsonDocument::Json::Object();
  j["n"] = item.n;
  j["d"] = item.d;
  j["s"] = item.s;
  j["l"] = item.l;
  j["a"] = item.a;
  j["c"] = item.c;
  j["t"] = item.t;
  j["m"] = item.m;
}

void from_json(const JsonDocument::Json& j, ProgressStatItem& item) {
  JsonDocument::ReadMember(j, "n", item.n);
  JsonDocument::ReadMember(j, "d", item.d);
  JsonDocument::ReadMember(j, "s", item.s);
  JsonDocument::ReadMember(j, "l", item.l);
  JsonDocument::ReadMember(j, "a", item.a);
  JsonDocument::ReadMember(j, "c", item.c);
  JsonDocument::ReadMember(j, "t", item.t);
  JsonDocument::ReadMember(j, "m", item.m);
}
