#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "rules/documents/JsonDocument.h"

// The stored record of one finished point-at or multiple-choice play; members are written
// in field order under these names.
struct ProgressStatItem {
  static constexpr float kExpectedTimeToComplete = 3.0f;  // seconds per question for full speed marks

  int32_t n = 0;   // sequence number of the play within its level
  std::string d;   // date of the play, "yyyyMMddTHH:mm:ssZ" local time
  int32_t s = 0;   // score, see CalcScore
  int32_t l = 0;   // questions in the play's sequence
  int32_t a = 0;   // attempts
  int32_t c = 0;   // correct answers
  float t = 0.0f;  // total answering time in seconds
  bool m = false;  // the level's latest play

  ProgressStatItem() = default;
  // Dated now, scored at once, unmarked.
  ProgressStatItem(int32_t number, int32_t total, int32_t answers, int32_t correct, float seconds);

  // Speed and accuracy each add up to min(c, 25) to c, rounded half to even.
  int32_t CalcScore() const;
  // The stored date, or now when it does not parse.
  DateTime GetDate() const;
  std::string GetShortDateToString() const;
  // Digest of score, questions, correct answers and short date: two plays with equal values
  // on the same day count as one.
  std::string MD5Hash() const;
  static std::string Md5Sum(const std::string& strToEncrypt);
  bool IsSame(const ProgressStatItem& item) const;
  std::string ToString() const;
};

void to_json(JsonDocument::Json& j, const ProgressStatItem& item);
// Missing or wrongly typed members keep their defaults.
void from_json(const JsonDocument::Json& j, ProgressStatItem& item);
