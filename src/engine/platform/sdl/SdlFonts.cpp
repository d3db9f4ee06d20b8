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
  for (auto& entry : fonts_) {
    if (entry.second) TTF_CloseFont(entry.second);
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
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && !reported_) {
    Log::Error("Fonts: cannot open " + path + ": " + TTF_GetError() + "; texts in this font are not drawn");
    reported_ = true;
  }
  // Unhinted: FreeType's light hinting costs about a million instructions per size on the
  // first texts at that size, and at the sizes a phone shows the glyphs come out the same.
  if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  fonts_.emplace(key, font);
  return font;
}
