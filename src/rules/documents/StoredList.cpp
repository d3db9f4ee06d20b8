#include "rules/documents/StoredList.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"

namespace StoredList {

std::string CopyKey(const std::string& key, size_t index) {
  std::string copy = key + ".unreadable";
  if (index > 0) copy.append(".").append(std::to_string(index));
  return copy;
}

void KeepDamaged(const std::string& key, const std::string& text) {
  FilePrefs& prefs = FilePrefs::Instance();
  size_t free = kMaxCopies;
  for (size_t i = 0; i < kMaxCopies; ++i) {
    const std::string copyKey = CopyKey(key, i);
    if (!prefs.HasKey(copyKey)) {
      if (free == kMaxCopies) free = i;
      continue;
    }
    if (prefs.GetString(copyKey) == text) return;
  }
  if (free == kMaxCopies) {
    // All taken: the oldest goes, the newest damage stays.
    for (size_t i = 0; i + 1 < kMaxCopies; ++i)
      prefs.SetString(CopyKey(key, i), prefs.GetString(CopyKey(key, i + 1)));
    free = kMaxCopies - 1;
  }
  prefs.SetString(CopyKey(key, free), text);
  Log::Warning(Text::Format("The stored list {0} does not read whole; its text is kept under {1}: {2}",
                            Text::Excerpt(key, 80), Text::Excerpt(CopyKey(key, free), 100),
                            Text::Excerpt(text, 120)));
}

}  // namespace StoredList
