#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace UI {

// A text widget: its text laid out in its layout rectangle. With richText the mark-up of
// RichText is applied; colour tags keep the widget's alpha (so fades reach them too).
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;  // canvas units
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  // Above 0: a text that does not fit its rectangle at fontSize is drawn smaller, down to
  // this size (canvas units), so that it stays inside.
  float minFontSize = 0;

  // The runs as they are drawn now (mark-up applied, colours without the canvas groups).
  std::span<const TextRun> runs();
  // The text without mark-up.
  const std::string& plainText();
  // Style in screen pixels for the current layout.
  TextStyle screenStyle() const;
  // The font size it is drawn with (canvas units), measured with the renderer's metrics:
  // fontSize times the engine's text scale, less where the box has no room for it.
  float FittedFontSize(Renderer& measure);

  void Draw(DrawContext& context) override;

 private:
  void Refresh();
  void BuildRuns(float groupAlpha);

  std::string parsedFrom_;
  bool parsedRich_ = false;
  bool parsed_ = false;
  RichText rich_;
  std::vector<TextRun> runs_;
  // The last fit, by what it depends on.
  std::string fittedText_;
  Vector2 fittedBox_;
  float fittedFrom_ = -1;
  const Renderer* fittedWith_ = nullptr;
  float fitted_ = 0;
  TextLayout layout_;
};

}  // namespace UI
