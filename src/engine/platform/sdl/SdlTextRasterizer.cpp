#include "engine/platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

bool SdlTextRasterizer::Render(std::string_view text, int pixelSize, bool bold, RasterImage& out) {
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  if (!font || text.empty()) return false;
  scratch_.assign(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? rendered
                          : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  bool ok = false;
  if (argb && SDL_LockSurface(argb) == 0) {
    out.Resize(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      uint32_t* to = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(argb->w);
      for (int x = 0; x < argb->w; ++x) {
        const uint32_t a = row[x] >> 24;  // white glyphs: the coverage is all there is
        to[x] = a << 24 | a << 16 | a << 8 | a;
      }
    }
    SDL_UnlockSurface(argb);
    ok = true;
  }
  if (argb && argb != rendered) SDL_FreeSurface(argb);
  SDL_FreeSurface(rendered);
  return ok;
}
