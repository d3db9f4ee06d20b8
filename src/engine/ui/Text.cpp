#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace UI {

void Text::Refresh() {
  if (parsed_ && parsedRich_ == richText && parsedFrom_ == text) return;
  parsed_ = true;
  parsedRich_ = richText;
  parsedFrom_ = text;
  if (richText) {
    rich_.Parse(text);
  } else {
    // Without mark-up the whole text is one plain span.
    rich_.Parse("");
  }
}

const std::string& Text::plainText() {
  Refresh();
  return richText ? rich_.plain() : text;
}

void Text::BuildRuns(float groupAlpha) {
  Refresh();
  runs_.clear();
  Color base = color * tint();
  base.a *= groupAlpha;
  if (!richText) {
    if (!text.empty()) runs_.push_back({text, base, bold});
    return;
  }
  const std::string& plain = rich_.plain();
  for (const RichText::Span& s : rich_.spans()) {
    Color c = base;
    if (s.hasColor) c = {s.color.r, s.color.g, s.color.b, s.color.a * base.a};
    runs_.push_back({std::string_view(plain).substr(s.offset, s.length), c, bold || s.bold});
  }
}

std::span<const TextRun> Text::runs() {
  BuildRuns(1);
  return runs_;
}

TextStyle Text::screenStyle() const {
  TextStyle style;
  const float scale = PixelScale();
  style.fontSize = fontSize * scale;
  style.alignment = alignment;
  style.box = screenBox().Bounds();
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  return style;
}

float Text::FittedFontSize(Renderer& measure) {
  // Larger text asked for: drawn larger where it fits, never smaller than it would be.
  const float textScale = std::max(1.0f, engine().accessibility().textScale);
  const float wanted = fontSize * textScale;
  const float floor = minFontSize > 0 ? minFontSize : fontSize;
  if (floor >= wanted || text.empty()) return wanted;
  TextStyle style = screenStyle();
  const Vector2 box{style.box.width, style.box.height};
  if (text == fittedText_ && box == fittedBox_ && wanted == fittedFrom_ && &measure == fittedWith_)
    return fitted_;
  BuildRuns(1);
  const float scale = PixelScale();
  float size = wanted;
  // Steps of a tenth of a size: a few layouts, once per change of text or rectangle.
  for (;;) {
    style.fontSize = size * scale;
    layout_.Layout(runs_, style, measure);
    const Vector2 used = layout_.size();
    if ((used.x <= box.x + 0.5f && used.y <= box.y + 0.5f) || size <= floor) break;
    size = std::max(floor, size * 0.9f);
  }
  fittedText_ = text;
  fittedBox_ = box;
  fittedFrom_ = wanted;
  fittedWith_ = &measure;
  fitted_ = size;
  return size;
}

void Text::Draw(DrawContext& context) {
  if (text.empty() || fontSize <= 0) return;
  const float size = FittedFontSize(context.renderer);
  BuildRuns(context.alpha);
  if (runs_.empty()) return;
  bool visible = false;
  for (const TextRun& r : runs_) visible = visible || r.color.a > 0;
  if (!visible) return;
  TextStyle style = screenStyle();
  style.fontSize = size * PixelScale();
  context.renderer.DrawText(runs_, style);
}

}  // namespace UI
