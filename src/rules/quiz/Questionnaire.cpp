#include "rules/quiz/Questionnaire.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/CustomPlaces.h"
#include "rules/edit/QuestionMark.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/QuestionPhrase.h"
#include "rules/quiz/Shuffle.h"

namespace {
using Table = QuestionCatalogue::Table;

Table TableOf(QuestionName name) {
  switch (name) {
    case QuestionName::WAAR_PROVINCIES:
      return Table::WaarProvincies;
    case QuestionName::WAAR_HOOFDSTAD_PROVINCIE:
      return Table::WaarHoofdstadProvincie;
    case QuestionName::WAAR_FRIESLAND:
      return Table::WaarFrieslandSteden;
    case QuestionName::WAAR_GRONINGEN:
      return Table::WaarGroningenSteden;
    case QuestionName::WAAR_DRENTHE:
      return Table::WaarDrentheSteden;
    case QuestionName::WAAR_OVERIJSSEL:
      return Table::WaarOverijsselPlaatsen;
    case QuestionName::WAAR_FLEVOLAND:
      return Table::WaarFlevolandPlaatsen;
    case QuestionName::WAAR_UTRECHT:
      return Table::WaarUtrechtPlaatsen;
    case QuestionName::WAAR_UTRECHT_L2:
      return Table::WaarProvincies;  // no table of its own
    case QuestionName::WAAR_GELDERLAND:
      return Table::WaarGelderlandPlaatsen;
    case QuestionName::WAAR_NOORDHOLLAND:
      return Table::WaarNoordHollandPlaatsen;
    case QuestionName::WAAR_ZEELAND:
      return Table::WaarZeelandPlaatsen;
    case QuestionName::WAAR_LIMBURG:
      return Table::WaarLimburgPlaatsen;
    case QuestionName::WAAR_NOORDBRABANT:
      return Table::WaarNoordBrabantPlaatsen;
    case QuestionName::WAAR_ZUIDHOLLAND:
      return Table::WaarZuidHollandPlaatsen;
    case QuestionName::WAAR_WATEREN_NEDERLAND:
      return Table::WaarWaterenNederland;
    case QuestionName::WAAR_GROTESTEDEN_NEDERLAND:
      return Table::WaarGroteStedenNederland;
  }
  return Table::WaarProvincies;
}

// The select list's text order, close to a culture's word sort: case is only a tie-breaker,
// and apostrophes and hyphens weigh nothing at first ("'s-Hertogenbosch" sorts among the S).
std::string PrimaryKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (const char c : text) {
    if (c != '\'' && c != '-') key += c;
  }
  return Text::ToLower(key);
}

int32_t Size(const std::vector<int32_t>& v) { return static_cast<int32_t>(v.size()); }

// One stable sort of questions for every order (a lambda each would bring a copy of the sort
// each).
void SortStable(std::vector<QuestionPtr>& questions, bool (*before)(const QuestionPtr&, const QuestionPtr&)) {
  std::stable_sort(questions.begin(), questions.end(), before);
}
}  // namespace

Questionnaire::Questionnaire(QuestionName name) : questionName(name) { ReloadQuestions(); }

void Questionnaire::Init(QuestionName name) {
  questionName = name;
  ReloadQuestions();
}

void Questionnaire::ReloadQuestions() {
  MoveRenamedQuestions(questionName);
  const auto& table = GetQuestionList(questionName);
  for (size_t i = 0; i < table.size(); ++i) table[i]->id = static_cast<int32_t>(i + 1);

  questions = Merge(table, CustomPlaces::PlayedQuestions(GetQuestionsFileName(questionName)));

  FilePrefs& prefs = FilePrefs::Instance();
  for (const auto& q : questions) {
    const std::string key = PrefsKey(*q);
    if (!prefs.HasKey(key)) continue;
    const int32_t stored = prefs.GetInt(key, -1);
    if (stored >= 0) q->difficulty = stored;
  }
}

const std::vector<QuestionPtr>& Questionnaire::GetQuestionList(QuestionName questionName) {
  return QuestionCatalogue::Get(TableOf(questionName));
}

std::vector<QuestionPtr> Questionnaire::Merge(const std::vector<QuestionPtr>& questions,
                                              const std::vector<QuestionMark>& records) {
  std::vector<QuestionPtr> merged = questions;
  std::unordered_set<std::string> names;
  for (const auto& q : merged) names.insert(Text::ToLower(q->storedName));
  for (const QuestionMark& record : records) {
    if (!names.insert(Text::ToLower(record.name)).second) continue;
    merged.push_back(std::make_shared<Question>(record));
  }
  return merged;
}

bool Questionnaire::NextRandomQuestion(int32_t levelDifficulty) {
  // Positions that a reload has left pointing past the list are passed over.
  const auto takeFromPass = [this]() -> bool {
    while (index >= 0 && index < Size(sequence)) {
      const int32_t position = sequence[index++];
      if (position >= 0 && position < static_cast<int32_t>(questions.size())) {
        currentQuestion = questions[position];
        return true;
      }
    }
    return false;
  };
  if (!(currentQuestion && takeFromPass())) {
    BuildPass(levelDifficulty);
    if (!takeFromPass()) return false;
  }
  return !currentQuestion->isAnswered;
}

void Questionnaire::BuildPass(int32_t levelDifficulty) {
  std::vector<int32_t> all;
  std::vector<int32_t> enabled;
  for (size_t i = 0; i < questions.size(); ++i) {
    all.push_back(static_cast<int32_t>(i));
    if (questions[i]->IsEnabled(levelDifficulty)) enabled.push_back(static_cast<int32_t>(i));
  }
  sequence = enabled.empty() ? std::move(all) : std::move(enabled);
  Shuffle::IntegerList(sequence);
  index = 0;
  ++rounded;
}

std::string Questionnaire::GetQuestion(QuestionType questionTypeKind) const {
  if (!currentQuestion) return "";
  const Question& q = *currentQuestion;
  switch (questionTypeKind) {
    case QuestionType::AANWIJZEN:
      return Text::Format(QuestionPhrase::GetWherePhraseByType(q.phraseType), q.name);
    case QuestionType::MEERKEUZE:
    case QuestionType::TYPEN:
      return QuestionPhrase::GetWhichPhraseByType(q.phraseType);
    case QuestionType::VLIEGEN:
      return Text::Format(QuestionPhrase::GetFlyToPhraseByType(q.phraseType), q.name);
  }
  return "..?";
}

MapName Questionnaire::GetQuestionMapPlace() const {
  return currentQuestion ? currentQuestion->mapAnswer : MapName::UNDEFINED;
}

bool Questionnaire::CheckAnswer(MapName markerMapName, std::string_view markerObjectName) {
  if (markerMapName == MapName::CUSTOM) return CheckAnswerByName(markerObjectName);
  return CheckAnswerByMap(markerMapName);
}

bool Questionnaire::CheckAnswerByMap(MapName mapName) {
  return currentQuestion && currentQuestion->CheckAnswer(mapName);
}

bool Questionnaire::CheckAnswerByName(std::string_view name) {
  return currentQuestion && currentQuestion->CheckAnswer(name);
}

void Questionnaire::RegisterAnswerTime(float timeAnswered) {
  if (currentQuestion) currentQuestion->timedAnswer = timeAnswered;
}

std::vector<QuestionPtr> Questionnaire::GetOtherQuestions(int32_t minimum) const {
  std::vector<QuestionPtr> alike;
  if (!currentQuestion) return alike;
  std::vector<QuestionPtr> rest;
  for (const auto& q : questions) {
    if (q == currentQuestion) continue;
    (QuestionPhrase::IsAlike(q->phraseType, currentQuestion->phraseType) ? alike : rest).push_back(q);
  }
  Shuffle::ArrayList(rest);
  for (size_t next = 0; static_cast<int64_t>(alike.size()) < minimum && next < rest.size(); ++next) {
    alike.push_back(rest[next]);
  }
  return alike;
}

std::vector<QuestionPtr> Questionnaire::GetOtherAnswers(int32_t amount) const {
  std::vector<QuestionPtr> answers;
  if (!currentQuestion) return answers;
  std::vector<QuestionPtr> pool = GetOtherQuestions(amount - 1);
  Shuffle::ArrayList(pool);
  answers.push_back(currentQuestion);
  for (size_t i = 0; static_cast<int64_t>(i) < static_cast<int64_t>(amount) - 1 && i < pool.size(); ++i) {
    answers.push_back(pool[i]);
  }
  Shuffle::ArrayList(answers);
  return answers;
}

void Questionnaire::ClearQuestionAsAnswered() {
  // Answer times go too: shared questions would otherwise bring times of an earlier play.
  for (const auto& q : questions) {
    q->Clear();
    q->timedAnswer = 0.0f;
  }
}

int32_t Questionnaire::GetCorrect() const {
  int32_t sum = 0;
  for (const auto& q : questions) sum += q->correctCount;
  return sum;
}

int32_t Questionnaire::GetFaults() const {
  int32_t sum = 0;
  for (const auto& q : questions) sum += q->faultCount;
  return sum;
}

int32_t Questionnaire::GetAttempts() const {
  int32_t sum = 0;
  for (const auto& q : questions) sum += q->answeredCount;
  return sum;
}

std::vector<QuestionPtr> Questionnaire::GetMistakes() const {
  std::vector<QuestionPtr> mistakes;
  for (const int32_t position : sequence) {
    if (position < 0 || position >= static_cast<int32_t>(questions.size())) continue;
    const QuestionPtr& q = questions[static_cast<size_t>(position)];
    if (q->faultCount > 0 && std::find(mistakes.begin(), mistakes.end(), q) == mistakes.end())
      mistakes.push_back(q);
  }
  SortStable(mistakes, [](const QuestionPtr& a, const QuestionPtr& b) {
    if ((a->correctCount == 0) != (b->correctCount == 0)) return a->correctCount == 0;
    return a->faultCount > b->faultCount;
  });
  return mistakes;
}

float Questionnaire::GetTotalAnswerTime() const {
  float sum = 0.0f;
  for (const int32_t position : sequence) {
    if (position >= 0 && position < static_cast<int32_t>(questions.size()))
      sum += questions[position]->timedAnswer;
  }
  return sum;
}

bool Questionnaire::IsQuestionEnabled(MapName name, int32_t levelDifficulty) const {
  const QuestionPtr q = FindQuestionByMapName(name);
  return q && q->IsEnabled(levelDifficulty);
}

QuestionPtr Questionnaire::FindQuestionByMapName(MapName mapName) const {
  for (const auto& q : questions) {
    if (q->mapAnswer == mapName) return q;
  }
  return nullptr;
}

QuestionPtr Questionnaire::FindQuestionByMarkerNameInAllQuestions(std::string_view name) const {
  for (const auto& q : questions) {
    const bool match =
        q->mapAnswer == MapName::CUSTOM ? Text::EqualsIgnoreCase(q->name, name) : q->SameMapName(name);
    if (match) return q;
  }
  return nullptr;
}

void Questionnaire::SortQuestions(int32_t sort) {
  std::vector<QuestionPtr> sorted = questions;
  if (sort != 0) {
    SortStable(sorted, [](const QuestionPtr& a, const QuestionPtr& b) { return a->id < b->id; });
  } else {
    struct Keyed {
      std::string primary;
      std::string lower;
      QuestionPtr q;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(sorted.size());
    for (auto& q : sorted) keyed.push_back({PrimaryKey(q->name), Text::ToLower(q->name), std::move(q)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
      if (a.primary != b.primary) return a.primary < b.primary;
      if (a.lower != b.lower) return a.lower < b.lower;
      return a.q->name < b.q->name;
    });
    for (size_t i = 0; i < keyed.size(); ++i) sorted[i] = std::move(keyed[i].q);
  }
  questions = std::move(sorted);
}

void Questionnaire::SyncQuestionsToPrefs(const std::vector<QuestionPtr>& questions) const {
  FilePrefs& prefs = FilePrefs::Instance();
  for (const auto& q : questions) {
    if (q->difficulty < 16) continue;
    const std::string key = PrefsKey(*q);
    prefs.SetInt(key, q->difficulty);
    Log::Info(Text::Format("Stored in prefs: {0} value: {1}", key, q->difficulty));
  }
  prefs.Flush();
}

void Questionnaire::ClearQuestionsPrefs(const std::vector<QuestionPtr>& questions) const {
  FilePrefs& prefs = FilePrefs::Instance();
  for (const auto& q : questions) {
    prefs.DeleteKey(PrefsKey(*q));
    q->difficulty = q->presetDifficulty;
  }
}

std::string Questionnaire::PrefsKey(const Question& question) const {
  return ToString(questionName) + "-" + question.storedName;
}

void Questionnaire::MoveRenamedQuestions(QuestionName name) {
  const auto& renames = QuestionCatalogue::Renames(TableOf(name));
  if (renames.empty()) return;
  FilePrefs& prefs = FilePrefs::Instance();
  const std::string prefix = ToString(name) + "-";
  for (const auto& rename : renames) {
    const std::string before = prefix + rename.from;
    if (!prefs.HasKey(before)) continue;
    const std::string after = prefix + rename.to;
    if (!prefs.HasKey(after)) prefs.SetInt(after, prefs.GetInt(before, -1));
    prefs.DeleteKey(before);
    Log::Info(Text::Format("Stored choice {0} moved to {1}", before, after));
  }
  // Records of a renamed question's marker (a built-in place moved or resized) take its
  // new name; the player's own places keep theirs.
  const std::string file = GetQuestionsFileName(name);
  std::vector<QuestionMark> records = JsonFile::ReadList<QuestionMark>(file);
  bool changed = false;
  for (QuestionMark& record : records) {
    for (const auto& rename : renames) {
      if (!record.IsSameName(rename.from) || !Text::EqualsIgnoreCase(record.marker, ToString(rename.fromMap)))
        continue;
      record.name = rename.to;
      record.marker = Text::ToLower(ToString(rename.toMap));
      changed = true;
      break;
    }
  }
  if (changed) {
    JsonFile::WriteList<QuestionMark>(records, file);
    Log::Info("Custom records of renamed questions moved in " + file);
  }
}

std::string Questionnaire::GetQuestionTitle(QuestionName questionName) {
  switch (questionName) {
    case QuestionName::WAAR_PROVINCIES:
      return "Provincies van Nederland";
    case QuestionName::WAAR_HOOFDSTAD_PROVINCIE:
      return "Hoofdsteden en grote steden";
    case QuestionName::WAAR_FRIESLAND:
      return "Plaatsen in Friesland";
    case QuestionName::WAAR_GRONINGEN:
      return "Plaatsen in Groningen";
    case QuestionName::WAAR_DRENTHE:
      return "Plaatsen in Drenthe";
    case QuestionName::WAAR_OVERIJSSEL:
      return "Plaatsen in Overijssel";
    case QuestionName::WAAR_FLEVOLAND:
      return "Plaatsen in Flevoland";
    case QuestionName::WAAR_UTRECHT:
      return "Plaatsen in Utrecht";
    case QuestionName::WAAR_UTRECHT_L2:
      return "Provincies van Nederland";  // it plays the provinces' table
    case QuestionName::WAAR_GELDERLAND:
      return "Plaatsen in Gelderland";
    case QuestionName::WAAR_NOORDHOLLAND:
      return "Plaatsen in Noord-Holland";
    case QuestionName::WAAR_ZEELAND:
      return "Plaatsen in Zeeland";
    case QuestionName::WAAR_LIMBURG:
      return "Plaatsen in Limburg";
    case QuestionName::WAAR_NOORDBRABANT:
      return "Plaatsen in Noord-Brabant";
    case QuestionName::WAAR_ZUIDHOLLAND:
      return "Plaatsen in Zuid-Holland";
    case QuestionName::WAAR_WATEREN_NEDERLAND:
      return "Water in Nederland";
    case QuestionName::WAAR_GROTESTEDEN_NEDERLAND:
      return "Grote steden van Nederland";
  }
  return "Nederland";
}

std::string Questionnaire::GetQuestionTitle(QuestionName questionName, int32_t levelDifficulty) {
  if (questionName == QuestionName::WAAR_HOOFDSTAD_PROVINCIE) {
    if (levelDifficulty == 1) return "Hoofdsteden";
    if (levelDifficulty == 2) return "Grote steden";
  }
  return GetQuestionTitle(questionName);
}

std::string Questionnaire::GetQuestionsFileName(QuestionName questionName) {
  return Text::ToLower(Text::ReplaceAll(ToString(questionName), "WAAR_", "")) + "-questions";
}

std::string Questionnaire::GetMarkersFileName(QuestionName questionName) {
  return Text::ToLower(Text::ReplaceAll(ToString(questionName), "WAAR_", "")) + "-markers";
}

std::string Questionnaire::FirstLetterToUpper(std::string_view text) {
  if (text.size() < 2) return Text::ToUpper(text);
  return Text::ToUpper(text.substr(0, 1)) + std::string(text.substr(1));
}
