// The store's text form. Any text: what is read from it writes and reads back the same, and
// writing that again gives the same text. Any table: every key and value survives a write
// and a read, with nothing reported.
#include <cmath>
#include <cstring>

#include "ByteReader.h"
#include "FuzzCheck.h"
#include "engine/prefs/PrefsText.h"

namespace {

// Equal values, a NaN equal to a NaN of the same bits.
bool Same(const PrefsTable& a, const PrefsTable& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || i->second.index() != j->second.index()) return false;
    const float* x = std::get_if<float>(&i->second);
    const float* y = std::get_if<float>(&j->second);
    if (x && std::isnan(*x)) {
      if (!std::isnan(*y)) return false;
    } else if (i->second != j->second) {
      return false;
    }
  }
  return true;
}

PrefsTable TableOf(ByteReader& in) {
  PrefsTable table;
  while (!in.empty()) {
    const uint8_t type = in.Byte() % 5;
    std::string key = in.Text();
    switch (type) {
      case 0:
        table[key] = in.Text();
        break;
      case 1:
        table[key] = in.Value<int32_t>();
        break;
      case 2:
        table[key] = in.Value<int64_t>();
        break;
      case 3:
        table[key] = in.Value<float>();
        break;
      default:
        table[key] = (in.Byte() & 1) != 0;
        break;
    }
  }
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const PrefsText::Decoded read = PrefsText::Decode(text);
  const std::string written = PrefsText::Encode(read.table);
  const PrefsText::Decoded again = PrefsText::Decode(written);
  FUZZ_CHECK(again.Whole());
  FUZZ_CHECK(!again.byteOrderMark && !again.linePerEntry);
  FUZZ_CHECK(Same(again.table, read.table));
  FUZZ_CHECK(PrefsText::Encode(again.table) == written);
  for (const std::string& problem : read.problems) FUZZ_CHECK(problem.size() < 400);

  ByteReader in(data, size);
  const PrefsTable table = TableOf(in);
  const PrefsText::Decoded back = PrefsText::Decode(PrefsText::Encode(table));
  FUZZ_CHECK(back.Whole());
  FUZZ_CHECK(Same(back.table, table));
  return 0;
}
