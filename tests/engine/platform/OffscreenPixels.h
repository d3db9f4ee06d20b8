#pragma once
#ifdef WL_DESKTOP_BACKEND
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/platform/sdl/SdlPlatform.h"

struct SDL_Renderer;
struct SDL_Surface;

// A frame of a given size drawn offscreen and its pixels, read in the engine's y-up pixel
// coordinates: by the headless platform's software renderer, or by the SdlRenderer (the
// GPU's path) on SDL's own software renderer, which stands in for a GPU here.
class OffscreenPixels {
 public:
  enum class Backend { Software, Sdl };
  OffscreenPixels(int width, int height, Backend backend = Backend::Software);
  ~OffscreenPixels();

  SdlPlatform& platform() { return *platform_; }
  Renderer& renderer() { return sdlRenderer_ ? *sdlRenderer_ : platform_->renderer(); }
  SdlRenderer* sdlRenderer() { return sdlRenderer_.get(); }
  void Begin(Color clear) { renderer().BeginFrame(width_, height_, 1, clear); }
  // Ends the frame and reads it back.
  void End();
  // Reads back what has been drawn.
  void Read();

  struct Rgba {
    int r, g, b, a;
  };
  // The pixel whose lower-left corner is (x, y), y up.
  Rgba At(int x, int y) const;
  Rgba At(Vector2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
  bool Near(int x, int y, Color expected, int tolerance = 3) const;
  // Pixels in [x0, x1) x [y0, y1) that differ from `background` by more than `tolerance`.
  int CountDiffering(int x0, int y0, int x1, int y1, Color background, int tolerance = 24) const;
  static std::string Describe(Rgba p);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }

 private:
  int width_, height_;
  std::unique_ptr<SdlPlatform> platform_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<SdlRenderer> sdlRenderer_;
  std::vector<uint8_t> rgba_;
};
#endif
