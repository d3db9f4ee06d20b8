#include "engine/platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/sdl/SdlFonts.h"

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

SdlTextCache::Entry& SdlTextCache::Find(std::string_view text, int pixelSize, bool bold) {
  Entry& entry = FindOrAddText(entries_, text, pixelSize, bold);
  entry.lastUsed = frame_;
  return entry;
}

const SdlTextCache::Entry* SdlTextCache::Get(std::string_view text, int pixelSize, bool bold) {
  if (text.empty() || !renderer_ || !fonts_.available()) return nullptr;
  Entry& entry = Find(text, pixelSize, bold);
  if (!entry.rendered) {
    // Tried once: a text that cannot be rendered is not retried every frame.
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return nullptr;
    entry.rendered = true;
    scratch_.assign(text);
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      entry.measured = true;
      SDL_FreeSurface(surface);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  return entry.texture ? &entry : nullptr;
}

bool SdlTextCache::Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height) {
  width = height = 0;
  // Known measures leave the font alone: each change of its size empties its glyph cache.
  if (!fonts_.available()) return false;
  height = fonts_.Height(pixelSize, bold);
  if (height <= 0) return false;
  if (text.empty()) return true;
  Entry& entry = Find(text, pixelSize, bold);
  if (!entry.measured) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return false;
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return false;
    entry.width = w;
    entry.height = h;
    entry.measured = true;
  }
  width = entry.width;
  return true;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (entries_.size() < kSoftLimit && frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames ||
        (entries_.size() > kSoftLimit && it->second.lastUsed < frame_ - 1)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}
