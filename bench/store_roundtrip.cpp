// Flush and reload of a store holding 1 MB of JSON documents (the custom questions of every
// questionnaire, pretty-printed), and the same without the file system.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/PrefsText.h"
#include "rules/documents/JsonDocument.h"
#include "rules/edit/QuestionMark.h"

namespace {

constexpr size_t kTotalBytes = 1 << 20;

// Documents of 64 KB each until the table holds 1 MB of JSON.
std::vector<std::string> Documents() {
  std::vector<std::string> documents;
  size_t total = 0;
  for (int d = 0; total < kTotalBytes; ++d) {
    std::vector<QuestionMark> marks;
    std::string text;
    for (int i = 0; text.size() < kTotalBytes / 16; ++i) {
      QuestionMark q("Plaats " + std::to_string(i) + " : Fryslân ; " + std::to_string(d), MapName::CUSTOM);
      q.pos = {i * 0.37f, -i * 1.1f, 0};
      q.level = i % 20;
      marks.push_back(q);
      if (i % 32 == 0) text = JsonDocument::ToJson(marks, true);
    }
    text = JsonDocument::ToJson(marks, true);
    total += text.size();
    documents.push_back(std::move(text));
  }
  return documents;
}

void Fill(FilePrefs& store, const std::vector<std::string>& documents) {
  for (size_t i = 0; i < documents.size(); ++i)
    store.SetString("world" + std::to_string(i) + "-questions.json", documents[i]);
  for (int i = 0; i < 200; ++i)
    store.SetInt(std::to_string(i / 6 + 1) + "," + std::to_string(i % 6 + 1) + "StarsEarnedHighest", i % 4);
}

void BM_FlushAndReload(benchmark::State& state) {
  const std::string folder =
      std::filesystem::temp_directory_path() / ("waarligt-bench-" + std::to_string(::getpid()));
  const std::string path = folder + "/prefs.txt";
  const auto documents = Documents();
  FilePrefs store(path);
  Fill(store, documents);
  for (auto _ : state) {
    if (!store.Flush()) state.SkipWithError("flush failed");
    FilePrefs reloaded(path);
    benchmark::DoNotOptimize(reloaded.HasKey("world0-questions.json"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotalBytes));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushAndReload)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EncodeAndDecode(benchmark::State& state) {
  const auto documents = Documents();
  PrefsTable table;
  for (size_t i = 0; i < documents.size(); ++i)
    table["world" + std::to_string(i) + "-questions.json"] = documents[i];
  for (auto _ : state) {
    const std::string text = PrefsText::Encode(table);
    benchmark::DoNotOptimize(PrefsText::Decode(text).table.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotalBytes));
}
BENCHMARK(BM_EncodeAndDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
