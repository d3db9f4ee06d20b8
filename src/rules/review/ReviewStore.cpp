#include "rules/review/ReviewStore.h"

#include "engine/prefs/FilePrefs.h"
#include "rules/documents/StoredList.h"

template <class Document>
Document& ReviewStore::Fresh(Cached<Document>& cached, std::string_view key) {
  const std::string name(key);
  FilePrefs& prefs = FilePrefs::Instance();
  const bool stored = prefs.HasKey(name);
  std::string text = stored ? prefs.GetString(name) : std::string();
  if (cached.read && text == cached.text) return cached.document;
  JsonDocument::Reading reading = JsonDocument::Reading::Whole;
  cached.document = stored ? Document::FromDocument(text, &reading) : Document();
  // A value of another type reads as no text: nothing to keep.
  if (reading != JsonDocument::Reading::Whole && !text.empty()) StoredList::KeepDamaged(name, text);
  cached.text = std::move(text);
  cached.read = true;
  return cached.document;
}

template <class Document>
void ReviewStore::Store(Cached<Document>& cached, std::string_view key) {
  cached.text = cached.document.ToDocument();
  FilePrefs::Instance().SetString(std::string(key), cached.text);
}

const PlaceMemory& ReviewStore::Memory() { return Fresh(mMemory, kMemoryKey); }

const ConfusionList& ReviewStore::Confusions() { return Fresh(mConfusions, kConfusionsKey); }

void ReviewStore::NoteAnswer(const PlaceId& place, int32_t world, bool rightFirstTime, CalendarDay today) {
  if (place.Empty()) return;
  Fresh(mMemory, kMemoryKey).Answer(place, world, rightFirstTime, today);
  Store(mMemory, kMemoryKey);
}

void ReviewStore::NoteConfusion(const PlaceId& asked, const PlaceId& answered, int32_t world,
                                CalendarDay today) {
  if (asked.Empty() || answered.Empty() || asked == answered) return;
  Fresh(mConfusions, kConfusionsKey).Note(asked, answered, world, today);
  Store(mConfusions, kConfusionsKey);
}
