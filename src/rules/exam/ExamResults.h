#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "rules/exam/ExamResult.h"

// The last tests taken, under the store key "toetsresultaten" as a list document of the form
// all stored lists have (JsonDocument), oldest first.
namespace ExamResults {

constexpr const char* kPrefsKey = "toetsresultaten";
constexpr size_t kKept = 10;

// The stored results, newest first, at most kKept; records that cannot be shown are left out.
// A text that does not read whole is kept aside in the store first (StoredList).
std::vector<ExamResult> Read();
// Adds the result as the newest and drops the oldest beyond kKept. The store reaches its file
// with the next flush (the end of a play flushes).
void Add(const ExamResult& result);

}  // namespace ExamResults
