#include "engine/platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

bool SdlTextRasterizer::Render(std::string_view text, int pixelSize, bool bold, CoverageImage& out) {
  TTF_Font* font = fonts_.Get(pixelSize, bold);
  if (!font || text.empty()) return false;
  scratch_.assign(text);
  // Shaded on black, a palette index a pixel: the index is the glyphs' coverage, byte for
  // byte the alpha a white blended drawing has, without the 32-bit picture in between.
  SDL_Surface* rendered =
      TTF_RenderUTF8_Shaded(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0});
  if (!rendered) return false;
  bool ok = false;
  if (rendered->format->BytesPerPixel == 1 && SDL_LockSurface(rendered) == 0) {
    const auto width = static_cast<size_t>(rendered->w);
    out.width = rendered->w;
    out.height = rendered->h;
    out.alpha.resize(width * static_cast<size_t>(rendered->h));
    for (int y = 0; y < rendered->h; ++y)
      std::memcpy(out.alpha.data() + static_cast<size_t>(y) * width,
                  static_cast<const uint8_t*>(rendered->pixels) + y * rendered->pitch, width);
    SDL_UnlockSurface(rendered);
    ok = true;
  }
  SDL_FreeSurface(rendered);
  return ok;
}
