// The file-backed store over a file of any bytes: it loads without failing, every entry that
// reads is there, a flush works, a file that did not read whole is kept byte for byte
// beside the new one, and the new file reads whole and stays as it is on the next flush.
// The same bytes put there by another program while the store is loaded are kept as a copy
// before the store's next flush replaces them.
#include <cmath>

#include "FuzzCheck.h"
#include "MemoryFileOps.h"
#include "engine/prefs/FilePrefs.h"

namespace {

const std::string kFolder = "/data";
const std::string kPath = kFolder + "/prefs.txt";

bool SameValue(FilePrefs& store, const std::string& key, const PrefsValue& value) {
  struct Visitor {
    FilePrefs& store;
    const std::string& key;
    bool operator()(const std::string& s) const { return store.GetString(key, s + "x") == s; }
    bool operator()(int32_t i) const { return store.GetInt(key, ~i) == i; }
    bool operator()(int64_t i) const { return store.GetLong(key, ~i) == i; }
    bool operator()(float f) const {
      const float got = store.GetFloat(key, 1.5f);
      return std::isnan(f) ? std::isnan(got) : got == f && store.HasKey(key);
    }
    bool operator()(bool b) const { return store.GetBool(key, !b) == b; }
  };
  return std::visit(Visitor{store, key}, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  const std::string original(reinterpret_cast<const char*>(data), size);
  const PrefsText::Decoded expected = PrefsText::Decode(original);

  MemoryFileOps ops;
  ops.files[kPath] = original;
  FilePrefs store(kPath, ops);
  for (const auto& [key, value] : expected.table) FUZZ_CHECK(SameValue(store, key, value));
  store.SetInt("fuzz:added", 7);
  FUZZ_CHECK(store.Flush());

  const bool copied = ops.files.count(kPath + ".unreadable") > 0;
  FUZZ_CHECK(copied == !expected.Whole());
  if (copied) FUZZ_CHECK(ops.files.at(kPath + ".unreadable") == original);
  FUZZ_CHECK(ops.files.size() == (copied ? 2u : 1u));
  FUZZ_CHECK(ops.OpenHandles() == 0);

  const std::string written = ops.files.at(kPath);
  const PrefsText::Decoded reread = PrefsText::Decode(written);
  FUZZ_CHECK(reread.Whole());
  FUZZ_CHECK(reread.table.size() == expected.table.size() + (expected.table.count("fuzz:added") ? 0 : 1));

  FilePrefs reloaded(kPath, ops);
  for (const auto& [key, value] : expected.table) {
    if (key != "fuzz:added") FUZZ_CHECK(SameValue(reloaded, key, value));
  }
  FUZZ_CHECK(reloaded.GetInt("fuzz:added") == 7);
  FUZZ_CHECK(reloaded.Flush());
  FUZZ_CHECK(ops.files.at(kPath) == written);
  FUZZ_CHECK(ops.files.size() == (copied ? 2u : 1u));

  ops.Replace(kPath, original);
  reloaded.SetInt("fuzz:added", 8);
  FUZZ_CHECK(reloaded.Flush());
  const bool kept = ops.files.count(kPath + ".changed") > 0;
  FUZZ_CHECK(kept == (original != written));
  if (kept) FUZZ_CHECK(ops.files.at(kPath + ".changed") == original);
  FUZZ_CHECK(ops.files.size() == 1u + (copied ? 1u : 0u) + (kept ? 1u : 0u));
  const PrefsText::Decoded last = PrefsText::Decode(ops.files.at(kPath));
  FUZZ_CHECK(last.Whole());
  FUZZ_CHECK(std::get<int32_t>(last.table.at("fuzz:added")) == 8);
  FUZZ_CHECK(ops.OpenHandles() == 0);
  return 0;
}
