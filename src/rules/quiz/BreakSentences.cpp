#include "rules/quiz/BreakSentences.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/StoredList.h"

// A stored order refers to these positions: keep their count and order. Positions 2 and 58
// hold the same sentence.
const std::array<std::string_view, 59> BreakSentences::kSentences = {"neem een pauze",
                                                                     "even pauze",
                                                                     "kom even op adem",
                                                                     "wacht even",
                                                                     "ontspan je",
                                                                     "rust even uit",
                                                                     "een kleine pauze",
                                                                     "rust een beetje",
                                                                     "haal even adem",
                                                                     "speelkwartier",
                                                                     "ga lekker slapen",
                                                                     "gun jezelf een pauze",
                                                                     "pak even pauze",
                                                                     "neem een korte pauze",
                                                                     "laat het even rusten",
                                                                     "neem wat rust",
                                                                     "vijf minuten pauze",
                                                                     "neem tien minuten",
                                                                     "neem vijf minuten",
                                                                     "las een pauze in",
                                                                     "lekker doezelen",
                                                                     "doe het wat rustiger aan",
                                                                     "vijf minuutjes pauze",
                                                                     "pauze van vijf minuten",
                                                                     "even kort rusten",
                                                                     "op naar de pauze",
                                                                     "stop er even mee",
                                                                     "hou je even gedeisd",
                                                                     "neem even tijd voor jezelf",
                                                                     "ga even rusten",
                                                                     "tijd voor een tukje?",
                                                                     "pauze nodig?",
                                                                     "rust een poosje",
                                                                     "korte onderbreking",
                                                                     "rust een tijdje uit",
                                                                     "even rust",
                                                                     "neem een adempauze",
                                                                     "neem je pauze",
                                                                     "rustig aan",
                                                                     "benen omhoog",
                                                                     "even opfrissen",
                                                                     "strek je even uit",
                                                                     "neem het er even van",
                                                                     "kom even tot rust",
                                                                     "ga even zitten",
                                                                     "tijd voor pauze",
                                                                     "een hazenslaapje",
                                                                     "ga even liggen",
                                                                     "leun achterover",
                                                                     "kalm aan",
                                                                     "doe even niks",
                                                                     "koel even af",
                                                                     "lekker hangen",
                                                                     "even losschudden",
                                                                     "blijf lekker zen",
                                                                     "lekker met de voeten omhoog",
                                                                     "rust",
                                                                     "ga er eens lekker voor zitten",
                                                                     "kom even op adem"};

std::string BreakSentences::GetRandomSentence() {
  FilePrefs& prefs = FilePrefs::Instance();
  int32_t pointer = prefs.GetInt(kIndexKey, -1);
  std::vector<int32_t> order;
  if (pointer >= 0) {
    const std::string text = prefs.GetString(kIndexesKey, "");
    if (!text.empty()) order = StoredList::Read<int32_t>(kIndexesKey, text);
    // A missing, unreadable or too short order starts over.
    if (static_cast<int64_t>(order.size()) < static_cast<int64_t>(pointer) + 1) pointer = -1;
  }
  if (pointer < 0) {
    order = CreateRandomList();
    prefs.SetString(kIndexesKey, JsonDocument::ToJson(order));
    pointer = static_cast<int32_t>(order.size()) - 1;
  }
  const int32_t chosen = order[pointer];
  prefs.SetInt(kIndexKey, pointer - 1);
  Log::Info(Text::Format("RandomSentence index={0}, pointer={1}", pointer - 1, chosen));
  // A stored order may hold any number; negative ones must not index before the table.
  const int32_t count = static_cast<int32_t>(kSentences.size());
  return std::string(kSentences[((chosen % count) + count) % count]);
}

std::vector<int32_t> BreakSentences::CreateRandomList() {
  std::vector<int32_t> list(kSentences.size());
  for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<int32_t>(i);
  Shuffle(list);
  return list;
}
