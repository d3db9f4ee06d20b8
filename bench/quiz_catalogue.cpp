#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/Questionnaire.h"

namespace {
// The catalogue is built once per process, so only the first iteration of a run pays for it.
void BM_CatalogueFirstUse(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(QuestionCatalogue::Get(QuestionCatalogue::Table::WaarWaterenNederland).size());
  }
}
BENCHMARK(BM_CatalogueFirstUse)->Iterations(1);

// One level's load: the Zuid-Holland table, 200 custom questions from the document and a
// stored choice for each of them.
void BM_QuestionnaireLoadWith200Custom(benchmark::State& state) {
  Log::SetVerbose(false);
  // A folder of our own: the user's stores are neither read nor touched.
  char folder[] = "/tmp/waarligt-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  DataFolder::Use(folder);
  std::vector<QuestionMark> records;
  for (int i = 0; i < 200; ++i) {
    QuestionMark record;
    record.name = "Eigen plek " + std::to_string(i);
    record.marker = i % 4 == 0 ? "gouda" : "custom";
    record.level = 1 + i % 3;
    record.type = static_cast<MarkerType>(i % 3);
    records.push_back(record);
    FilePrefs::Instance().SetInt("WAAR_ZUIDHOLLAND-" + record.name, 17);
  }
  JsonFile::WriteList<QuestionMark>(records,
                                    Questionnaire::GetQuestionsFileName(QuestionName::WAAR_ZUIDHOLLAND));
  for (auto _ : state) {
    Questionnaire questionnaire(QuestionName::WAAR_ZUIDHOLLAND);
    benchmark::DoNotOptimize(questionnaire.questions.data());
  }
  FilePrefs::Instance().DeleteAll();
  DataFolder::Use("");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_QuestionnaireLoadWith200Custom)->Unit(benchmark::kMillisecond);
}  // namespace
