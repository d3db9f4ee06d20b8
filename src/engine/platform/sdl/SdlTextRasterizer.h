#pragma once
#include <string>

#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/render/SoftwareRenderer.h"

// Texts for the software renderer through SDL_ttf: measured once per text, size and weight,
// drawn as their glyphs' coverage.
class SdlTextRasterizer : public TextRasterizer {
 public:
  explicit SdlTextRasterizer(SdlFonts& fonts) : fonts_(fonts), measures_(nullptr, fonts) {}

  bool Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height) override {
    return measures_.Measure(text, pixelSize, bold, width, height);
  }
  bool Render(std::string_view text, int pixelSize, bool bold, CoverageImage& out) override;
  int PixelSize(float fontSize) const override { return SdlFonts::ClampSize(fontSize); }
  // Forgets measures unused for a while (once per frame).
  void EndFrame() { measures_.EndFrame(); }

 private:
  SdlFonts& fonts_;
  SdlTextCache measures_;
  std::string scratch_;  // null-terminated copy for SDL_ttf
};
