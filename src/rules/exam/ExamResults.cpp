#include "rules/exam/ExamResults.h"

#include <algorithm>

#include "engine/prefs/FilePrefs.h"
#include "rules/documents/StoredList.h"

namespace ExamResults {
namespace {
// Oldest first, as stored.
std::vector<ExamResult> Stored() {
  const std::string text = FilePrefs::Instance().GetString(kPrefsKey, "");
  if (text.empty()) return {};
  std::vector<ExamResult> results = StoredList::Read<ExamResult>(kPrefsKey, text);
  // Records that read but cannot be shown go too; their text is kept as a damaged one is.
  if (std::erase_if(results, [](const ExamResult& r) { return !r.IsComplete(); }) > 0)
    StoredList::KeepDamaged(kPrefsKey, text);
  if (results.size() > kKept) results.erase(results.begin(), results.end() - static_cast<ptrdiff_t>(kKept));
  return results;
}
}  // namespace

std::vector<ExamResult> Read() {
  std::vector<ExamResult> results = Stored();
  std::reverse(results.begin(), results.end());
  return results;
}

void Add(const ExamResult& result) {
  std::vector<ExamResult> results = Stored();
  results.push_back(result);
  if (results.size() > kKept) results.erase(results.begin());
  FilePrefs::Instance().SetString(kPrefsKey, JsonDocument::ToJson(results));
}

}  // namespace ExamResults
