#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextCacheKey.h"

struct SDL_Renderer;
struct SDL_Texture;
class SdlFonts;

// Rendered texts as white textures, keyed by text, pixel size and weight, so that a text
// drawn every frame is rasterised once. Colour and alpha are applied per draw. Without a
// renderer it only measures.
class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null until drawn, or when it cannot be drawn
    int width = 0, height = 0;
    bool rendered = false;
    bool measured = false;
    int64_t lastUsed = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Null for empty text or when the font is missing.
  const Entry* Get(std::string_view text, int pixelSize, bool bold);
  // Size of the text in pixels without rasterising it (remembered like a drawing).
  bool Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height);

  // Once per frame: drops textures unused for a while.
  void EndFrame();
  size_t size() const { return entries_.size(); }

  static constexpr int64_t kKeepFrames = 300;
  static constexpr size_t kSoftLimit = 1024;

 private:
  Entry& Find(std::string_view text, int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  TextCacheMap<Entry> entries_;
  std::string scratch_;  // null-terminated copy for SDL_ttf
  int64_t frame_ = 0;
};
