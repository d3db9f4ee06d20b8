#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "rules/documents/JsonDocument.h"

// One place of a test ("toets") that was answered wrong, with what was given instead: the
// names of the places pointed at or chosen, or the typed texts, in order.
struct ExamMistake {
  std::string place;
  std::vector<std::string> given;

  bool operator==(const ExamMistake&) const = default;
};

// The stored record of one finished test; members are written in field order under these
// names.
struct ExamResult {
  std::string level;  // the level's key, "3,1"
  std::string date;   // when it ended, "yyyyMMddTHH:mm:ssZ" local time
  int32_t score = 0;  // places answered right
  int32_t questions = 0;
  float seconds = 0;  // answering time
  std::vector<ExamMistake> wrong;

  // Whether the record can be shown: a level key and a date that read.
  bool IsComplete() const;
  DateTime GetDate() const;

  bool operator==(const ExamResult&) const = default;
};

void to_json(JsonDocument::Json& j, const ExamMistake& m);
void from_json(const JsonDocument::Json& j, ExamMistake& m);
void to_json(JsonDocument::Json& j, const ExamResult& r);
// Missing or wrongly typed numbers and texts keep their defaults; a damaged list of mistakes
// makes the record unreadable (JsonDocument skips it), since a result must not show fewer
// mistakes than it had.
void from_json(const JsonDocument::Json& j, ExamResult& r);
