#include "quiz/TakeFive.h"

#include "edit/JsonHelper.h"
#include "edit/StoredList.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"

const std::array<std::string_view, 59> TakeFive::sentences = {
    "take a break",      "have a break",      "take a breather",    "wait",
    "relax",             "take a rest",       "little break",       "rest a bit",
    "take a breath",     "recess",            "get some sleep",     "get a break",
    "catch a break",     "take a little break", "give it a rest",   "get some rest",
    "five-minute break", "take ten",          "take five",          "take a recess",
    "doze",              "ease off",          "five-minute recess", "five minute break",
    "short rest",        "for recess",        "lay off",            "lay low",
    "take time out",     "have a rest",       "catch some zs?",     "need a break?",
    "rest for a while",  "brief intermission", "rest awhile",       "rest for a bit",
    "take a time-out",   "take your break",   "take it easy",       "put feet up",
    "refresh oneself",   "stretch out",       "take life easy",     "wind down",
    "take a load off",   "call time",         "cat nap",            "lie down",
    "sit back",          "calm down",         "chill out",          "cool off",
    "hang loose",        "loosen up",         "mellow out",         "put your feet up",
    "rest",              "settle back",       "take a breather"};

std::string TakeFive::GetRandomSentence() {
  FilePrefs& prefs = FilePrefs::Instance();
  int32_t pointer = prefs.GetInt(IndexKey, -1);
  std::vector<int32_t> order;
  if (pointer >= 0) {
    const std::string text = prefs.GetString(IndexesKey, "");
    if (!text.empty()) order = StoredList::Read<int32_t>(IndexesKey, text);
    // A missing, unreadable or too short order starts over.
    if (static_cast<int64_t>(order.size()) < static_cast<int64_t>(pointer) + 1) pointer = -1;
  }
  if (pointer < 0) {
    order = createRandomList();
    prefs.SetString(IndexesKey, JsonHelper::ToJson(order));
    pointer = static_cast<int32_t>(order.size()) - 1;
  }
  const int32_t chosen = order[pointer];
  prefs.SetInt(IndexKey, pointer - 1);
  Log::Info(Text::Format("RandomSentence index={0}, pointer={1}", pointer - 1, chosen));
  // A stored order may hold any number; negative ones must not index before the table.
  const int32_t count = static_cast<int32_t>(sentences.size());
  return std::string(sentences[((chosen % count) + count) % count]);
}

std::vector<int32_t> TakeFive::createRandomList() {
  std::vector<int32_t> list(sentences.size());
  for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<int32_t>(i);
  Shuffle(list);
  return list;
}
