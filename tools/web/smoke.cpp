// The pure game code run as WebAssembly under node: a wasm32 target (32-bit size_t and long,
// another standard library, an in-memory file system) must give the desktop's results.
// Prints one line per failed check and a closing count; exits non-zero on any failure.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FileOps.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/PrefsText.h"
#include "engine/prefs/SaveStatus.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/exam/ExamResults.h"
#include "rules/exam/ExamSheet.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "rules/level/ProgressStatItem.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/review/ReviewRound.h"
#include "rules/review/ReviewStore.h"
#include "rules/share/Deflate.h"
#include "rules/share/PlaceListLink.h"
#include "rules/typing/TypedNameMatcher.h"

namespace {

int gFailures = 0;

void Expect(bool ok, const std::string& what) {
  if (ok) return;
  ++gFailures;
  std::printf("  FAILED: %s\n", what.c_str());
}

template <class A, class B>
void ExpectEq(const A& actual, const B& expected, const std::string& what) {
  const bool ok = actual == expected;
  Expect(ok, what + ": got \"" + Text::ToText(actual) + "\", want \"" + Text::ToText(expected) + "\"");
}

void Catalogue() {
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    const auto table = static_cast<QuestionCatalogue::Table>(t);
    Expect(!QuestionCatalogue::Get(table).empty(),
           "table " + std::string(QuestionCatalogue::TableName(table)) + " is empty");
  }
  ExpectEq(QuestionCatalogue::DataErrors().size(), size_t{0}, "catalogue data errors");
  ExpectEq(QuestionCatalogue::DerivedMapNameText("'t Gooi"), std::string("TGOOI"), "derived map name");
}

void LevelTable() {
  const Levels::Table table = Levels::BuildTable();
  Expect(!table.levels.empty() && !table.worlds.empty(), "level table is empty");
  std::set<std::string> hashes;
  for (const LevelEntry& level : table.levels) {
    Expect(hashes.insert(level.id.ToString()).second, "level " + level.id.ToString() + " appears twice");
  }
  Expect(Levels::Find({1, 1}) != nullptr, "no level 1 in world 1");
  Expect(Levels::GetNumWorlds() >= 1, "no worlds");
  ExpectEq(Levels::HighestLevelOfWorld(1), static_cast<int32_t>(Levels::GetLevelsOfWorld(1).size()),
           "highest level of world 1");
}

std::vector<int32_t> Deal(const LevelEntry& level, uint32_t seed, int count) {
  Random::InitState(seed);
  Questionnaire questionnaire(level.questionName);
  questionnaire.ClearQuestionAsAnswered();  // the catalogue's questions are shared by every play
  std::vector<int32_t> ids;
  for (int i = 0; i < count; ++i) {
    Expect(questionnaire.NextRandomQuestion(level.difficulty),
           "deal " + std::to_string(i) + " gave nothing new");
    const std::string text = questionnaire.GetQuestion(level.questionType);
    Expect(!text.empty() && text.find("{0}") == std::string::npos, "question text \"" + text + "\"");
    Expect(questionnaire.CheckAnswerByMap(questionnaire.GetQuestionMapPlace()),
           "the dealt answer is not right");
    ids.push_back(questionnaire.GetCurrentQuestion()->id);
  }
  return ids;
}

void QuestionnaireDeal() {
  const LevelEntry* level = Levels::Find({1, 1});
  if (level == nullptr) return Expect(false, "no level to deal for");

  // A custom question in the store joins the catalogue's on loading.
  const QuestionName code = level->questionName;
  JsonFile::WriteList<QuestionMark>({QuestionMark("Webdorp", MapName::CUSTOM)},
                                    Questionnaire::GetQuestionsFileName(code));
  Questionnaire loaded(level->questionName);
  ExpectEq(loaded.questions.size(), Questionnaire::GetQuestionList(code).size() + 1,
           "questions with the custom one");
  Expect(loaded.FindQuestionByMarkerNameInAllQuestions("webdorp") != nullptr, "custom question not found");

  const std::vector<int32_t> first = Deal(*level, 7, 4);
  const std::vector<int32_t> again = Deal(*level, 7, 4);
  Expect(first == again, "the same seed dealt another order");
  Expect(std::set<int32_t>(first.begin(), first.end()).size() == first.size(),
         "a question was dealt twice in a pass");
}

void ResultTexts() {
  const LevelEntry level{{1, 1}, "smoke", 1, QuestionName::WAAR_PROVINCIES, QuestionType::AANWIJZEN, 5};
  const PlayResult right = PlayResult::Of(level, 10, 10, 10, 25.5f);
  ExpectEq(right.Title(), std::string(Levels::kUitstekend), "title, all right in time");
  ExpectEq(right.Message(), std::string("10 in één keer goed"), "message, all right");
  ExpectEq(right.TimeLine(), std::string("Tijd: 00:25"), "time");
  const PlayResult faults = PlayResult::Of(level, 10, 12, 8, 75.9f);
  ExpectEq(faults.Message(), std::string("8 goed in 12 pogingen"), "message with faults");
  ExpectEq(faults.TimeLine(), std::string("Tijd: 01:15"), "time over a minute");
  ExpectEq(Text::Format("{0} en {1}", 2.5f, 0.1f), std::string("2.5 en 0.1"), "float text");
  ExpectEq(Text::RoundHalfEven(2.5), 2.0, "round half to even");
}

void PrefsStore() {
  const PrefsTable table{{"text;with:\\marks", std::string("a : b ; c\\")},
                         {"int", int32_t{-2147483647 - 1}},
                         {"long", int64_t{9007199254740993}},
                         {"float", 0.1f},
                         {"bool", true}};
  const std::string text = PrefsText::Encode(table);
  const PrefsText::Decoded decoded = PrefsText::Decode(text);
  Expect(decoded.problems.empty(), "problems decoding \"" + text + "\"");
  Expect(decoded.table == table, "the table did not survive its text form \"" + text + "\"");
  ExpectEq(PrefsText::Encode(decoded.table), text, "text form of the decoded table");

  // Through the file store on the in-memory file system, as the browser build keeps it.
  const std::string path = DataFolder::File("round-trip.txt");
  {
    FilePrefs store(path);
    store.SetString("naam", "Den Haag; 's-Gravenhage");
    store.SetLong("groot", int64_t{1} << 40);
    store.SetFloat("tijd", 12.75f);
    Expect(store.Flush(), "flush failed");
  }
  FilePrefs reread(path);
  ExpectEq(reread.GetString("naam"), std::string("Den Haag; 's-Gravenhage"), "stored text");
  ExpectEq(reread.GetLong("groot"), int64_t{1} << 40, "stored long");
  ExpectEq(reread.GetFloat("tijd"), 12.75f, "stored float");

  // A tab has no second game on its storage: the claim on the data folder holds at once.
  Expect(DataFolder::ClaimFolder() == DataFolder::Claim::Owned, "the data folder's claim did not hold");
  FilePrefs::Instance().SetInt("claimed", 1);
  Expect(FilePrefs::Instance().Flush(), "the data folder's store did not write");
  Expect(!SaveStatus::First().has_value(), "a failed save was reported");
}

void JsonDocuments() {
  QuestionMark mark("'s-Hertogenbosch", MapName::UNDEFINED);
  mark.level = 17;
  mark.pos = Vector3{1.5f, -0.1f, 0.0f};
  mark.size = MarkerSize::XS;
  mark.type = MarkerType::WATER;
  const std::vector<QuestionMark> marks{mark, QuestionMark("Webdorp", MapName::CUSTOM)};
  const std::string json = JsonDocument::ToJson(marks);
  Expect(JsonDocument::FromJson<QuestionMark>(json) == marks,
         "question records did not survive \"" + json + "\"");
  Expect(json.find("\"y\":-0.1,") != std::string::npos, "floats not in their short form: " + json);
  JsonFile::WriteList<QuestionMark>(marks, "smoke");
  Expect(JsonFile::ReadList<QuestionMark>("smoke") == marks, "question records did not survive the store");
  Expect(JsonDocument::FromJson<QuestionMark>("{\"Items\": [").empty(), "broken JSON read as records");

  ProgressStatItem item(3, 10, 12, 9, 31.25f);
  const std::vector<ProgressStatItem> items{item};
  const std::vector<ProgressStatItem> back =
      JsonDocument::FromJson<ProgressStatItem>(JsonDocument::ToJson(items));
  Expect(back.size() == 1 && back[0].IsSame(item) && back[0].t == item.t && back[0].d == item.d,
         "progress record did not survive");
  ExpectEq(ProgressStatItem::Md5Sum("abc"), std::string("900150983cd24fb0d6963f7d28e17f72"), "md5");
}

// The memory of places: days counted across a leap day, the schedule, the stored document
// and a round from the game's own places.
void Review() {
  const CalendarDay day = *CalendarDay::Parse("2024-02-28");
  ExpectEq(day.Plus(1).ToText(), std::string("2024-02-29"), "leap day");
  ExpectEq(day.Plus(367).ToText(), std::string("2025-03-01"), "a year on");
  const PlaceId dokkum = PlaceId::OfMap(MapName::DOKKUM);
  ReviewStore store;
  store.NoteAnswer(dokkum, 3, false, day);
  for (int d : {1, 2, 4, 8}) store.NoteAnswer(dokkum, 3, true, day.Plus(d));
  const PlaceRecord* record = store.Memory().Find(dokkum);
  Expect(record != nullptr && record->box == 4 && record->due == day.Plus(16), "the schedule");
  Expect(PlaceMemory::FromDocument(store.Memory().ToDocument()) == store.Memory(), "the memory document");
  const ReviewRound round =
      ReviewRound::Make(store.Memory(), store.Confusions(), ReviewPlaces::OfGame(), day.Plus(16));
  Expect(round.questions.size() == 1 && round.questions[0].world == 3, "a round of the one due place");
}

// The link the desktop's test makes of the same list (tests/rules/share/PlaceListLinkTest.cpp):
// the browser opens it to the same places and makes the very same link.
void SharedLists() {
  PlaceList list;
  list.world = QuestionName::WAAR_FRIESLAND;
  list.title = "Groep 8";
  list.places = {{"De Meerkoet", MarkerType::PLACE, {31.25f, 101.5f}, MarkerSize::M, 1}};
  const std::string desktopLink =
      "#lijst=eF6rVkrLL8pNLFGyUipPTCzSzclML9HNSC0BMrKKS5R0lMpS"
      "i4oz8_OUrAx1lMrzi3JSgCrTijJTi3MS81KA8iWZJTmpQDH3ovzUAgUL"
      "oEhBTmJyarGSVXS1Ul5iLkjOJVXBNzW1KDs_FWRidmYeyBCwMqDyCiUr"
      "Y0M9I1MdpUqgJQaGekBWcWYVSJ8vUDontSw1ByhRG1sLAAM2NZA";
  ExpectEq(PlaceListLink::Fragment(list), desktopLink, "the link of a list");
  const Box2 map{-150, -170, 150, 170};
  const ListReading read = PlaceListLink::Read("https://school.example/topo/" + desktopLink, map);
  Expect(read && *read.list == list, "the desktop's link did not open: " + read.reason);
  const std::string big(300000, 'x');
  ExpectEq(Deflate::Decompress(Deflate::Compress(big), big.size()).value_or(""), big, "a large stream");
  Expect(!Deflate::Decompress(Deflate::Compress(big), big.size() - 1), "the limit did not hold");
}

void TypedNames() {
  const TypedNameMatcher matcher;
  const TypedNameMatcher::Place denBosch{MapName::DENBOSCH, "'s-Hertogenbosch"};
  Expect(matcher.Judge("den bosch", denBosch).IsRight(), "Den Bosch for 's-Hertogenbosch");
  Expect(matcher.Judge("Hertogenbosh", denBosch).IsRight(), "one slip");
  Expect(!matcher.Judge("Drachten", denBosch).IsRight(), "another place");
}

void ExamRecords() {
  ExamSheet sheet;
  sheet.Record("Dokkum", "Sneek", false);
  sheet.Record("Dokkum", "Dokkum", true);
  const ExamResult result = sheet.Finish("3,1", 10, 42.5f);
  ExamResults::Add(result);
  const std::vector<ExamResult> back = ExamResults::Read();
  Expect(back.size() == 1 && back[0] == result, "the test result did not survive the store");
}

}  // namespace

int main() {
  // Warnings of the code under test go to stderr; the checks judge the results.
  DataFolder::Use("/tmp/waarligt-smoke");
  // The browser's game keeps its stores in the page's storage; this program on the runtime's
  // in-memory file system, which it names as a backend would.
  FileOps::UseForDataFolder(&FileOps::System());
  const std::vector<std::pair<const char*, std::function<void()>>> checks{
      {"catalogue", Catalogue}, {"levels", LevelTable}, {"questionnaire", QuestionnaireDeal},
      {"results", ResultTexts}, {"prefs", PrefsStore},  {"json", JsonDocuments},
      {"review", Review},       {"lists", SharedLists}, {"typed", TypedNames},
      {"exam", ExamRecords}};
  int passed = 0;
  int failed = 0;
  for (const auto& [name, check] : checks) {
    const int before = gFailures;
    check();
    if (gFailures == before) {
      ++passed;
    } else {
      ++failed;
      std::printf("%s: failed\n", name);
    }
  }
  std::printf("web smoke: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
