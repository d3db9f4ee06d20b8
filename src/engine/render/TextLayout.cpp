#include "engine/render/TextLayout.h"

#include <algorithm>

void TextLayout::Layout(std::span<const TextRun> runs, const TextStyle& style, Renderer& measure) {
  segments_.clear();
  lines_.clear();
  pieces_.clear();
  lineHeight_ = measure.MeasureText("Ag", style.fontSize, false).y * style.lineSpacing;
  // Most texts are one line of one run (a title, a button): measured whole, once, they need
  // no word by word measuring, and the width is the one the drawing will have.
  if (runs.size() == 1) {
    const std::string_view t = runs[0].text;
    const bool plain =
        !t.empty() && t.find('\n') == std::string_view::npos && t.front() != ' ' && t.back() != ' ';
    if (plain) {
      const float w = measure.MeasureText(t, style.fontSize, runs[0].bold).x;
      if (!style.wrap || w <= style.box.width || t.find(' ') == std::string_view::npos) {
        segments_.push_back({t, runs[0].color, runs[0].bold, w, Segment::Kind::Word});
        BreakLines(style.box.width, style.wrap);
        Place(style);
        return;
      }
    }
  }
  for (const TextRun& run : runs) {
    std::string_view t = run.text;
    size_t i = 0;
    while (i < t.size()) {
      Segment::Kind kind = t[i] == '\n'  ? Segment::Kind::Break
                           : t[i] == ' ' ? Segment::Kind::Space
                                         : Segment::Kind::Word;
      size_t j = i + 1;
      if (kind == Segment::Kind::Word) {
        while (j < t.size() && t[j] != ' ' && t[j] != '\n') ++j;
      } else if (kind == Segment::Kind::Space) {
        while (j < t.size() && t[j] == ' ') ++j;
      }
      const std::string_view piece = t.substr(i, j - i);
      const float w =
          kind == Segment::Kind::Break ? 0 : measure.MeasureText(piece, style.fontSize, run.bold).x;
      segments_.push_back({piece, run.color, run.bold, w, kind});
      i = j;
    }
  }
  BreakLines(style.box.width, style.wrap);
  Place(style);
}

void TextLayout::BreakLines(float maxWidth, bool wrap) {
  size_t lineStart = 0;
  float width = 0;       // of the line so far, trailing blanks included
  float solidWidth = 0;  // without trailing blanks: what alignment uses
  size_t solidEnd = 0;   // one past the last word of the line; blanks after it are dropped at a break
  auto finish = [&](size_t end) { lines_.push_back({lineStart, end - lineStart, solidWidth}); };
  size_t i = 0;
  while (i < segments_.size()) {
    const Segment& s = segments_[i];
    if (s.kind == Segment::Kind::Break) {
      finish(solidEnd > lineStart ? solidEnd : lineStart);
      lineStart = solidEnd = i + 1;
      width = solidWidth = 0;
      ++i;
      continue;
    }
    if (s.kind == Segment::Kind::Space) {
      width += s.width;
      ++i;
      continue;
    }
    // A word may continue over several runs (a coloured part inside a word).
    size_t j = i;
    float wordWidth = 0;
    while (j < segments_.size() && segments_[j].kind == Segment::Kind::Word)
      wordWidth += segments_[j++].width;
    if (wrap && solidEnd > lineStart && width + wordWidth > maxWidth) {
      finish(solidEnd);
      lineStart = i;
      width = solidWidth = 0;
    }
    width += wordWidth;
    solidWidth = width;
    solidEnd = j;
    i = j;
  }
  // The last line keeps its trailing blanks, so that a caret stands after them.
  finish(std::max(segments_.size(), lineStart));
}

void TextLayout::Place(const TextStyle& style) {
  const Rect& box = style.box;
  float widest = 0;
  for (const Line& l : lines_) widest = std::max(widest, l.width);
  size_ = {widest, lineHeight_ * static_cast<float>(lines_.size())};
  const int a = static_cast<int>(style.alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float top = box.y + box.height;
  if (row == 1) top = box.y + box.height * 0.5f + size_.y * 0.5f;
  if (row == 2) top = box.y + size_.y;
  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& l = lines_[li];
    float x = box.x;
    if (column == 1) x = box.x + (box.width - l.width) * 0.5f;
    if (column == 2) x = box.x + box.width - l.width;
    const float y = top - lineHeight_ * static_cast<float>(li + 1);
    end_ = {x, y};
    for (size_t k = l.first; k < l.first + l.count; ++k) {
      const Segment& s = segments_[k];
      if (s.kind == Segment::Kind::Break) continue;
      // Adjacent pieces of one run merge into one draw.
      if (!pieces_.empty() && pieces_.back().text.data() + pieces_.back().text.size() == s.text.data() &&
          pieces_.back().position.y == y && pieces_.back().bold == s.bold &&
          pieces_.back().color == s.color) {
        Piece& p = pieces_.back();
        p.text = std::string_view(p.text.data(), p.text.size() + s.text.size());
        p.width += s.width;
      } else {
        pieces_.push_back({s.text, s.color, s.bold, {x, y}, s.width});
      }
      x += s.width;
    }
    end_.x = x;
  }
  if (lines_.empty()) end_ = {box.x, top - lineHeight_};
}
