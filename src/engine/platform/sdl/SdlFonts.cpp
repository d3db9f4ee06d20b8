#include "engine/platform/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/sdl/AssetFolder.h"

namespace {
constexpr const char* kRegularFile = "fonts/DejaVuSans.ttf";
constexpr const char* kBoldFile = "fonts/DejaVuSans-Bold.ttf";
}  // namespace

SdlFonts::SdlFonts() : SdlFonts(AssetFolder::Find(kRegularFile), AssetFolder::Find(kBoldFile)) {}

SdlFonts::SdlFonts(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
  if (regularPath_.empty()) {
    Log::Error(std::string("Fonts: ") + kRegularFile +
               " not found; texts are not drawn. Set WL_ASSETS to the assets folder of the build, "
               "or rebuild so that CMake copies the fonts there (package fonts-dejavu-core).");
    reported_ = true;
  }
  if (boldPath_.empty()) boldPath_ = regularPath_;  // bold falls back to regular
  // SDL_ttf counts its users: every store of fonts starts and stops it once.
  if (TTF_Init() != 0) {
    Log::Error(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
    regularPath_.clear();
    return;
  }
  ttfStarted_ = true;
}

SdlFonts::~SdlFonts() {
  for (Face& face : faces_) {
    if (face.font) TTF_CloseFont(face.font);
  }
  if (ttfStarted_) TTF_Quit();
}

int SdlFonts::ClampSize(float size) {
  if (!(size >= kMinSize)) return kMinSize;  // also NaN
  if (size > kMaxSize) return kMaxSize;
  return static_cast<int>(std::lround(size));
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
  if (regularPath_.empty()) return nullptr;
  Face& face = faces_[bold ? 1 : 0];
  if (!face.tried) {
    face.tried = true;
    const std::string& path = bold ? boldPath_ : regularPath_;
    face.font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face.font && !reported_) {
      Log::Error("Fonts: cannot open " + path + ": " + TTF_GetError() + "; texts in this font are not drawn");
      reported_ = true;
    }
    // Unhinted: FreeType's light hinting costs about a million instructions per size on the
    // first texts at that size, and at the sizes a phone shows the glyphs come out the same.
    if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_NONE);
    face.size = pixelSize;
  }
  // One font per weight, resized when asked for another size: a font of its own per size
  // would read and check the font's shaping tables again for each (about 0.4 M
  // instructions a size), and the glyphs come out the same either way.
  if (face.font && face.size != pixelSize) {
    if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;  // then at no size the caller knows
    face.size = pixelSize;
  }
  return face.font;
}

int SdlFonts::Height(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = heights_.find(key); it != heights_.end()) return it->second;
  TTF_Font* font = Get(pixelSize, bold);
  const int height = font ? TTF_FontHeight(font) : 0;
  if (font) heights_.emplace(key, height);
  return height;
}
