#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Vector.h"

// The page's font as the canvas knows it: CSS font texts by size and weight, line metrics and
// text widths, measured by the browser once and kept (every text's layout asks every frame).
class WebFonts {
 public:
  struct Metrics {
    float ascent = 0, descent = 0;
    float height() const { return ascent + descent; }
  };

  // `family`: the CSS family the page loaded before the first frame.
  explicit WebFonts(std::string family) : family_(std::move(family)) {}

  // e.g. bold 24px "WL Sans", sans-serif (the browser's own face only for missing glyphs).
  const std::string& Font(float fontSize, bool bold);
  Metrics LineMetrics(float fontSize, bool bold);
  // Width and line height of one line of text.
  Vector2 Measure(std::string_view text, float fontSize, bool bold);

  size_t cachedMeasures() const { return measures_.size(); }

 private:
  static int Key(float fontSize, bool bold);

  std::string family_;
  std::unordered_map<int, std::string> fonts_;  // by quarter pixels, negative bold
  std::unordered_map<int, Metrics> metrics_;
  std::unordered_map<std::string, Vector2> measures_;
  std::string measureKey_;
};
