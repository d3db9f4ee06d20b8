#include "engine/platform/web/WebFonts.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Width, then ascent and descent of the font (the same for every text of a font), measured
// on a canvas of its own.
// clang-format off
EM_JS(void, wl_fonts_measure, (const char* text, int length, const char* font, float* out), {
  if (!Module.wlMeasure) Module.wlMeasure = document.createElement("canvas").getContext("2d");
  const ctx = Module.wlMeasure;
  ctx.font = UTF8ToString(font);
  const m = ctx.measureText(UTF8ToString(text, length));
  const size = parseFloat(/([0-9.]+)px/.exec(ctx.font)[1]);
  HEAPF32[out >> 2] = m.width;
  HEAPF32[(out >> 2) + 1] = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : 0.93 * size;
  HEAPF32[(out >> 2) + 2] = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : 0.24 * size;
});
// clang-format on

namespace {
constexpr size_t kMaxMeasures = 8192;
}  // namespace

int WebFonts::Key(float fontSize, bool bold) {
  const int quarters = static_cast<int>(std::lround(std::clamp(fontSize, 1.0f, 2048.0f) * 4));
  return bold ? -quarters : quarters;
}

const std::string& WebFonts::Font(float fontSize, bool bold) {
  const int key = Key(fontSize, bold);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    char size[32];
    std::snprintf(size, sizeof size, "%gpx ", static_cast<double>(std::abs(key)) / 4);
    it = fonts_.emplace(key, std::string(bold ? "bold " : "") + size + "\"" + family_ + "\", sans-serif")
             .first;
  }
  return it->second;
}

WebFonts::Metrics WebFonts::LineMetrics(float fontSize, bool bold) {
  const int key = Key(fontSize, bold);
  auto it = metrics_.find(key);
  if (it == metrics_.end()) {
    float m[3] = {0, 0, 0};
    wl_fonts_measure("", 0, Font(fontSize, bold).c_str(), m);
    it = metrics_.emplace(key, Metrics{m[1], m[2]}).first;
  }
  return it->second;
}

Vector2 WebFonts::Measure(std::string_view text, float fontSize, bool bold) {
  measureKey_ = std::to_string(Key(fontSize, bold));
  measureKey_ += ':';
  measureKey_.append(text);
  if (auto it = measures_.find(measureKey_); it != measures_.end()) return it->second;
  float m[3] = {0, 0, 0};
  wl_fonts_measure(text.data(), static_cast<int>(text.size()), Font(fontSize, bold).c_str(), m);
  const Vector2 size{m[0], m[1] + m[2]};
  if (measures_.size() >= kMaxMeasures) measures_.clear();
  measures_.emplace(measureKey_, size);
  return size;
}
