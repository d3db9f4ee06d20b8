#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "rules/documents/JsonDocument.h"
#include "rules/vocabulary/Vocabulary.h"

// The stored best fly score of one questionnaire; members are written in field order.
struct HighscoreItem {
  int32_t s = 0;  // places reached
  std::string p;  // player name, always "player" for new records
  int32_t w = 0;  // world of the first report
  std::string q;  // questionnaire, as its enumerator name
  std::string d;  // date of the last improvement, "yyyyMMddTHH:mm:ssZ" local time

  HighscoreItem() = default;
  // Dated now.
  HighscoreItem(int32_t score, int32_t world, QuestionName questionnaire);

  std::string ScoreToString() const;
  bool Equals(QuestionName questionnaire) const;
  void UpdateHighScoreAndData(int32_t score);
  // The questionnaire named by q (ignoring case); none when q names no questionnaire.
  std::optional<QuestionName> GetQuestionName() const;
  // The stored date, or now when it does not parse.
  DateTime GetDate() const;
  std::string GetShortDateToString() const;
};

void to_json(JsonDocument::Json& j, const HighscoreItem& item);
// Missing or wrongly typed members keep their defaults.
void from_json(const JsonDocument::Json& j, HighscoreItem& item);
